/*
 * Sorts each board message into a scoring hit, a deletion, or a contact with a bucket or wall. A
 * hit is tied to its ball's tally, paid times the multiplier and added to that ball's account as
 * well as to the total. A deletion may empty a group, which pays a bonus and asks the board for a
 * multiplier peg. Bonuses add a flat amount and ask for a label. The flags that initLevel sets
 * decide which group bonuses can still be paid, so it has to run before the level's messages
 * arrive.
 */
#include "game/rules/Scoring.h"

#include "game/objects/PhysicsIds.h"
#include "game/objects/Playfield.h"
#include "util/Int32.h"

#include <cstddef>
#include <optional>

namespace quorvale {

namespace {

constexpr int SCORE_HIT = 100;
// For each earlier hit of the same ball on the same sort of object.
constexpr int SCORE_HIT_BONUS = 20;
constexpr int SCORE_CHILI_PART_REMOVED = 500;
constexpr double BUCKET_SHARE = 0.5;

constexpr int amountOf(BonusType type) {
    switch (type) {
    case BonusType::TakeMultiplier: return 1000;
    case BonusType::RemoveAllBubbles: return 1500;
    case BonusType::AllCarrots: return 1250;
    case BonusType::AllChilis:
    case BonusType::AllMiniChilis: return 1750;
    case BonusType::AllPegs: return 2000;
    case BonusType::BounceBumper10: return 1000;
    case BonusType::Bounce5Barrels: return 2500;
    case BonusType::DirectInBarrel: return 1000;
    case BonusType::TopWall: return 500;
    case BonusType::BothWalls: return 5000;
    case BonusType::Bounce50: return 1500;
    case BonusType::AliveSeconds: return 2000;
    case BonusType::AllDeleted: return 15000;
    }
    return 0;
}

// What the bonuses and the diplomas take.
constexpr int BUMPERS_IN_A_ROW = 10;
constexpr int BUCKET_EDGES_IN_A_ROW = 5;
constexpr int MANY_BOUNCES = 50;
constexpr int LONG_LIFE_TICKS = 20 * GAME_TICK_RATE;
constexpr int ACHIEVEMENT_LEVEL = 2;
constexpr int MANY_PEGS = 20;
constexpr int FEW_SHOTS = 6;
constexpr std::size_t SEVERAL_BONUSES = 2;
constexpr int BUCKETS_IN_A_ROW = 3;
constexpr int HIGH_BUCKET_SCORE = 25000;
constexpr int MANY_MULTIPLIERS = 3;

// Where pops and labels go, from the point of their event unless noted.
constexpr double SCORE_POP_OFFSET_Y = -15;
constexpr Vec2 ABOVE_BUCKETS{0, -100};
constexpr Vec2 BELOW_TOP_WALL{0, 60};
constexpr Vec2 CLEAR_OF_RIGHT_WALL{-60, 0};
constexpr double BALL_RADIUS = Ball::DIAMETER / 2.0;
// From the corner of the playfield.
constexpr Vec2 ALL_CLEAR_LABEL{GAME_WIDTH / 2.0, GAME_HEIGHT / 2.0 - 50};
// One point for each bucket, in the order of the bucket ids.
constexpr std::array<Vec2, BucketHandler::NR_BUCKETS> BUCKET_POPS{
    {{74, 585}, {218, 599}, {378, 585}, {530, 595}, {670, 585}}};

struct ChiliHit {
    // A half's position is its left end.
    double popOffsetX;
    Cue cue;
};

// Empty for a message that is no chili hit, which sends _onHit on to its own switch.
constexpr std::optional<ChiliHit> chiliHitOf(Message message) {
    switch (message) {
    case Message::ChiliLeftHit: return ChiliHit{44, Cue::BounceChili};
    case Message::ChiliRightHit: return ChiliHit{100, Cue::BounceChili};
    case Message::MiniChiliLeftHit: return ChiliHit{20, Cue::BounceMiniChili};
    case Message::MiniChiliRightHit: return ChiliHit{46, Cue::BounceMiniChili};
    default: return std::nullopt;
    }
}

struct GroupBonus {
    ObjectGroup group;
    BonusType type;
};

struct Removal {
    Pop pop;
    std::optional<GroupBonus> bonus{};
};

// Picks the animation and, for some objects, the group whose clearing pays a bonus. Left and right
// halves share a group, so either side can be the one that completes it. A message without a case
// of its own gets the split peg's animation and no bonus.
constexpr Removal removalOf(Message message, bool playing) {
    constexpr GroupBonus CHILIS{ObjectGroup::ChiliParts, BonusType::AllChilis};
    constexpr GroupBonus MINI_CHILIS{ObjectGroup::MiniChiliParts, BonusType::AllMiniChilis};
    switch (message) {
    case Message::PegDeleted: return {Pop::Peg, GroupBonus{ObjectGroup::Pegs, BonusType::AllPegs}};
    case Message::MultiplierPegDeleted: return {Pop::MultiplierPeg};
    case Message::LitUpPegDeleted: return {playing ? Pop::LitUp : Pop::SplitPeg};
    case Message::BubblePegDeleted:
        return {Pop::SplitPeg, GroupBonus{ObjectGroup::BubblePegs, BonusType::RemoveAllBubbles}};
    case Message::BumperDeleted: return {Pop::BumperPeg};
    case Message::ChiliLeftDeleted: return {Pop::ChiliLeft, CHILIS};
    case Message::ChiliRightDeleted: return {Pop::ChiliRight, CHILIS};
    case Message::MiniChiliLeftDeleted: return {Pop::MiniChiliLeft, MINI_CHILIS};
    case Message::MiniChiliRightDeleted: return {Pop::MiniChiliRight, MINI_CHILIS};
    case Message::CarrotPartDeleted: return {Pop::Carrot, GroupBonus{ObjectGroup::CarrotParts, BonusType::AllCarrots}};
    default: return {Pop::SplitPeg};
    }
}

// `hits` includes the one that is being scored.
int streakScore(int hits, int base = SCORE_HIT) {
    // With the base of 100, a first hit gives 100 and a third 100 + 20 * 2 = 140, before the
    // multiplier.
    return wrappingAdd(base, wrappingMul(SCORE_HIT_BONUS, hits - 1));
}

Vec2 bucketPopPoint(double bucketId) {
    // An id below the start number turns into a huge unsigned index, so the single comparison
    // below catches both ends of the range.
    const auto index = static_cast<std::size_t>(toInt32(bucketId - PHYSICS_ID_BUCKET_START_NR));
    return index < BUCKET_POPS.size() ? BUCKET_POPS[index] : Vec2{};
}

} // namespace

// Leaves the GUI alone: the multiplier hit below passes the new value on itself.
void Scoring::raiseMultiplier() {
    ++_stats.multiplier;
}

void Scoring::initLevel(int levelNr) {
    // A group must have been there to be cleared away, but an empty board counts as clear.
    for (std::size_t index = 0; index < OBJECT_GROUP_COUNT; ++index) {
        const auto group = static_cast<ObjectGroup>(index);
        _groupBonusDue[index] = group == ObjectGroup::Removables || _board.count(group) > 0;
    }
    // Only the flags and these two counters start afresh with a level. Score, multiplier and
    // achievements carry on.
    _statsNrBucketLitInARow = 0;
    _statsNrMultipliersCaught = 0;
    if (levelNr == ACHIEVEMENT_LEVEL) {
        _stats.achievements.achievement = 1;
    }
}

void Scoring::onMessage(Message message, const MessageData& data, bool playing) {
    // Hits and deletions are taken out first, so a message of either kind never reaches the switch
    // below.
    if (isHitMessage(message)) {
        _onHit(message, data);
        return;
    }
    if (isDeletedMessage(message)) {
        _onDeleted(message, data.pos(), playing);
        return;
    }

    switch (message) {
    case Message::BallHitBucket: _onBallHitBucket(data); break;
    case Message::BallHitBucketEdge:
    case Message::BallHitTopWall:
    case Message::BallHitLeftWall:
    case Message::BallHitRightWall: _onBallHitBoundary(message, data); break;
    case Message::BallOtherHit:
        if (data.value5 == 1) {
            _view.createPopView(Pop::BounceEffectSmall, data.pos());
        }
        break;
    case Message::BucketLit: _onBucketLit(); break;
    case Message::BucketNotLit: _statsNrBucketLitInARow = 0; break;
    default: break;
    }
}

// The tally is held by reference, so what the handlers change stays with the ball. The ball's id
// is in value3 for scoring hits, but in value5 for buckets, bucket edges and walls.
Scoring::Hit Scoring::_hitOf(double ballId, const MessageData& data) {
    return {data.pos(), _board.tallyOf(toInt32(ballId))};
}

void Scoring::_onHit(Message message, const MessageData& data) {
    const Hit hit = _hitOf(data.value3, data);
    BallTally& ball = hit.ball;
    if (const std::optional<ChiliHit> chili = chiliHitOf(message)) {
        // Chili hits have no streak: they pay a flat 100, or 500 if value4 is 1. At a multiplier
        // of 3 that makes 300 or 1500.
        _scoreHit(hit, data.value4 == 1 ? SCORE_CHILI_PART_REMOVED : SCORE_HIT, chili->popOffsetX);
        _finishHit(hit, chili->cue);
        return;
    }

    switch (message) {
    case Message::PegHit:
        _scoreHit(hit, streakScore(ball.pegGroupHits));
        ++ball.nrPegsDeleted;
        _finishHit(hit, Cue::Peg);
        break;
    case Message::MultiplierHit:
        // Raised before the hit is scored, so the hit already pays at the new rate. Going from 2
        // to 3, a streak score of 100 pays 300, and the bonus adds its flat 1000.
        raiseMultiplier();
        _gui.setMultiplier(_stats.multiplier);
        ++_statsNrMultipliersCaught;
        _scoreHit(hit, streakScore(ball.pegGroupHits));
        _award(BonusType::TakeMultiplier, hit.pos);
        _finishHit(hit, Cue::MultiplierHit);
        break;
    case Message::SplitPegHit:
        _scoreHit(hit, streakScore(ball.pegGroupHits));
        _finishHit(hit, Cue::BubblePeg);
        break;
    case Message::LitUpPegHit:
        _board.litUpBucket();
        _scoreHit(hit, streakScore(ball.pegGroupHits));
        _finishHit(hit, Cue::LitUp);
        break;
    case Message::BubblePegHit:
        // value4 scales the base but not the streak part: at a value4 of 2, the third hit pays 200
        // + 40 = 240 before the multiplier.
        _scoreHit(hit, streakScore(ball.bubblePegHits, toInt32(SCORE_HIT * data.value4)));
        _finishHit(hit, Cue::BubblePeg);
        break;
    case Message::BumperPegHit:
        _scoreHit(hit, streakScore(ball.bumperPegHits));
        // The count may run past ten, so it is takeBonus that keeps later bumpers in the same row
        // from paying again.
        if (ball.consecutiveHits >= BUMPERS_IN_A_ROW && ball.takeBonus(BonusType::BounceBumper10)) {
            _award(BonusType::BounceBumper10, hit.pos);
        }
        _finishHit(hit, Cue::BounceBumper);
        break;
    case Message::CarrotPartHit:
        // This streak is counted here, while the others are only read. It is raised before use
        // because streakScore expects the current hit to be included.
        _scoreHit(hit, streakScore(++ball.carrotHits));
        _finishHit(hit, Cue::DeleteCarrot);
        break;
    default: break;
    }
}

// The label, the total and the ball's account all get the same amount, with the multiplier already
// in it.
void Scoring::_scoreHit(const Hit& hit, int points, double popOffsetX) {
    const int score = wrappingMul(points, _stats.multiplier);
    _view.createScorePopView(hit.pos + Vec2{popOffsetX, SCORE_POP_OFFSET_Y}, score);
    _addScore(score);
    hit.ball.accumulatedScore = wrappingAdd(hit.ball.accumulatedScore, score);
}

// Comes after a hit's own score and bonus, so the bonus for 50 contacts is the last to be added.
void Scoring::_finishHit(const Hit& hit, Cue cue) {
    _ball50BallHitBonus(hit);
    _sounds.playAt(cue, hit.pos.x);
}

// Only scoring hits come here, so a ball whose 50th contact is with a wall misses the bonus for good.
void Scoring::_ball50BallHitBonus(const Hit& hit) {
    if (hit.ball.hits == MANY_BOUNCES && hit.ball.takeBonus(BonusType::Bounce50)) {
        _award(BonusType::Bounce50, hit.pos);
        ++_stats.achievements.diploma8;
    }
}

void Scoring::_onDeleted(Message message, Vec2 pos, bool playing) {
    const Removal removal = removalOf(message, playing);
    _view.createPopView(removal.pop, pos);
    // Outside play the animation is all that happens; the group flags and the object count stay as
    // they are.
    if (!playing) {
        return;
    }
    if (removal.bonus) {
        _checkGroupBonus(removal.bonus->group, removal.bonus->type, pos);
    }
    ++_stats.objects;
}

// Pays once the flag is set and the board counts none of the group. The flag then falls for pegs,
// bubbles and carrots, but stays up for chili parts. If three pegs go with the count already at 0,
// the first message pays 2000 and the others nothing; two chili halves would pay 1750 each.
void Scoring::_checkGroupBonus(ObjectGroup group, BonusType type, Vec2 pos) {
    bool& due = _groupBonusDue[static_cast<std::size_t>(group)];
    if (!due || _board.count(group) != 0) {
        return;
    }
    // Every half in the sweep that takes the last chilis earns the bonus anew: recorded games depend on it.
    due = group == ObjectGroup::ChiliParts || group == ObjectGroup::MiniChiliParts;
    _award(type, pos);
    _board.makeMultiplierPeg();
    if (group == ObjectGroup::CarrotParts) {
        _sounds.playAt(Cue::AllCarrots, pos.x);
    }
}

void Scoring::_onBallHitBucket(const MessageData& data) {
    const Hit hit = _hitOf(data.value5, data);
    Achievements& achievements = _stats.achievements;

    // The multiplier is not applied again. A value3 of 60,000 pays 30,000, which also passes the
    // mark for diploma6. A share of zero or less is neither shown nor paid.
    if (const int bucketScore = toInt32(data.value3 * BUCKET_SHARE); bucketScore > 0) {
        _view.createBucketScorePopView(bucketPopPoint(data.value4), bucketScore);
        _addScore(bucketScore);
        achievements.diploma6 += bucketScore > HIGH_BUCKET_SCORE ? 1 : 0;
    }
    // Paid without takeBonus, so this bonus does not itself add to the count that diploma4 reads
    // below.
    if (hit.ball.hits == 0) {
        _award(BonusType::DirectInBarrel, hit.pos + ABOVE_BUCKETS);
        _sounds.playAt(Cue::DirectInBucket, hit.pos.x);
    }
    achievements.diploma4 += hit.ball.bonusesTaken.count() >= SEVERAL_BONUSES ? 1 : 0;
    // Only PegHit raises this count; multiplier, split, lit-up and bubble pegs do not bring a ball
    // nearer to 20.
    achievements.diploma1 += hit.ball.nrPegsDeleted == MANY_PEGS ? 1 : 0;
    _sounds.playAt(Cue::BallInBarrel, hit.pos.x);
}

void Scoring::_onBallHitBoundary(Message message, const MessageData& data) {
    const Hit hit = _hitOf(data.value5, data);
    // Leads from the ball's position to the side that touches, so that the bounce is drawn at the
    // edge of the ball and not in its middle.
    Vec2 toContact;

    if (message == Message::BallHitBucketEdge) {
        toContact = {0, BALL_RADIUS};
        if (data.value3 == BUCKET_EDGES_IN_A_ROW && hit.ball.takeBonus(BonusType::Bounce5Barrels)) {
            _award(BonusType::Bounce5Barrels, hit.pos + ABOVE_BUCKETS);
        }
    } else if (message == Message::BallHitTopWall) {
        toContact = {0, -BALL_RADIUS};
        if (data.value3 == 1 && hit.ball.takeBonus(BonusType::TopWall)) {
            _award(BonusType::TopWall, hit.pos + BELOW_TOP_WALL);
        }
    } else {
        const bool isRight = message == Message::BallHitRightWall;
        toContact = {isRight ? BALL_RADIUS : -BALL_RADIUS, 0};
        // Both values must be above zero, so contact with one wall alone does not pay. Either wall
        // can complete the pair.
        if (data.value3 > 0 && data.value4 > 0 && hit.ball.takeBonus(BonusType::BothWalls)) {
            // At the right wall the label moves 60 pixels inwards; at the left wall it stays at
            // the ball.
            _award(BonusType::BothWalls, isRight ? hit.pos + CLEAR_OF_RIGHT_WALL : hit.pos);
            ++_stats.achievements.diploma3;
        }
    }

    _view.createPopView(Pop::BounceEffect, hit.pos + toContact);
    _sounds.playAt(message == Message::BallHitBucketEdge ? Cue::BounceBarrel : Cue::BounceWall, hit.pos.x);
}

void Scoring::_onBucketLit() {
    ++_stats.barrels;
    // The row starts over at the third bucket, so six in a row count twice, at the third and the
    // sixth.
    if (++_statsNrBucketLitInARow == BUCKETS_IN_A_ROW) {
        ++_stats.achievements.diploma5;
        _statsNrBucketLitInARow = 0;
    }
}

void Scoring::checkBoard() {
    _checkBallTime();
    _checkAllClear();
}

// Of two balls of the same age only the first is paid.
void Scoring::_checkBallTime() {
    if (const Ball* const ball = _board.getBallAtTick(LONG_LIFE_TICKS)) {
        _award(BonusType::AliveSeconds, ball->pos());
        ++_stats.achievements.diploma9;
    }
}

void Scoring::_checkAllClear() {
    bool& due = _groupBonusDue[static_cast<std::size_t>(ObjectGroup::Removables)];
    if (due && _board.count(ObjectGroup::Removables) == 0) {
        // Cleared so that the 15,000 are paid once a level, though this check runs on every tick
        // of play and the board stays empty.
        due = false;
        _award(BonusType::AllDeleted, ALL_CLEAR_LABEL);
        _sounds.play(Cue::AllClear);
    }
}

// Adds at most one to each count. A second call for the same level would count it twice. For
// diploma2 both conditions must hold, since && binds tighter than the conditional operator.
void Scoring::finishLevel(int shots) {
    _stats.achievements.diploma2 += shots <= FEW_SHOTS && _board.allBucketsColored() ? 1 : 0;
    _stats.achievements.diploma7 += _statsNrMultipliersCaught >= MANY_MULTIPLIERS ? 1 : 0;
}

// The amount skips both the multiplier and the ball's account, so a bucket does not pay half of it
// again.
void Scoring::_award(BonusType type, Vec2 labelPos) {
    _addScore(amountOf(type));
    _view.createInGameBonusView(toInt32(labelPos.x), toInt32(labelPos.y), type);
}

// The one place that changes the score, which keeps the GUI in step with it.
void Scoring::_addScore(int amount) {
    _stats.score = wrappingAdd(_stats.score, amount);
    _gui.setScore(_stats.score);
}

} // namespace quorvale
