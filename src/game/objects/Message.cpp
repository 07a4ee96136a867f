/*
 * Gives each message a fixed text name, the enumerator's words in lower case joined by
 * underscores.
 */
#include "game/objects/Message.h"

namespace quorvale {

// The views refer to string literals, so a caller may keep them for as long as it likes.
std::string_view messageName(Message message) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // message that was added without a name.
    switch (message) {
    case Message::PegHit: return "peg_hit";
    case Message::MultiplierHit: return "multiplier_hit";
    case Message::LitUpPegHit: return "lit_up_peg_hit";
    case Message::SplitPegHit: return "split_peg_hit";
    case Message::BubblePegHit: return "bubble_peg_hit";
    case Message::BumperPegHit: return "bumper_peg_hit";
    // Chili halves are told apart by side and size, and the middle sends nothing. The four carrot
    // kinds share one pair of names instead.
    case Message::ChiliLeftHit: return "chili_left_hit";
    case Message::ChiliRightHit: return "chili_right_hit";
    case Message::MiniChiliLeftHit: return "mini_chili_left_hit";
    case Message::MiniChiliRightHit: return "mini_chili_right_hit";
    case Message::CarrotPartHit: return "carrot_part_hit";
    case Message::PegDeleted: return "peg_deleted";
    case Message::MultiplierPegDeleted: return "multiplier_peg_deleted";
    case Message::LitUpPegDeleted: return "lit_up_peg_deleted";
    case Message::SplitPegDeleted: return "split_peg_deleted";
    case Message::BubblePegDeleted: return "bubble_peg_deleted";
    case Message::BumperDeleted: return "bumper_deleted";
    case Message::ChiliLeftDeleted: return "chili_left_deleted";
    case Message::ChiliRightDeleted: return "chili_right_deleted";
    case Message::MiniChiliLeftDeleted: return "mini_chili_left_deleted";
    case Message::MiniChiliRightDeleted: return "mini_chili_right_deleted";
    case Message::CarrotPartDeleted: return "carrot_part_deleted";
    // One contact can produce two of these names: a ball that meets the top wall sends
    // ball_hit_top_wall and then ball_other_hit.
    case Message::BallHitBucket: return "ball_hit_bucket";
    case Message::BallHitBucketEdge: return "ball_hit_bucket_edge";
    case Message::BallHitTopWall: return "ball_hit_top_wall";
    case Message::BallHitLeftWall: return "ball_hit_left_wall";
    case Message::BallHitRightWall: return "ball_hit_right_wall";
    case Message::BallHitSplit: return "ball_hit_split";
    case Message::BallOtherHit: return "ball_other_hit";
    case Message::BallDeleted: return "ball_deleted";
    case Message::BucketLit: return "bucket_lit";
    case Message::BucketNotLit: return "bucket_not_lit";
    case Message::ButtonTurnedOn: return "button_turned_on";
    case Message::ButtonTurnedOff: return "button_turned_off";
    }
    // Reached only by a value that is no enumerator; the caller then gets an empty name.
    return {};
}

} // namespace quorvale
