/*
 * Reads score text line by line into drafts and then unrolls each draft into a score with its
 * notes in seconds. Lines before the first 'sound' fill a common draft that later sounds start
 * from. Voices, names and parts must be written before the lines that use them, and the bar length
 * applies to rows as they are read. Times are worked out after the whole file is read, so tempo,
 * steps and swing hold for a whole sound wherever they stand in it. Mistakes met while reading are
 * thrown without a place, and readScores adds the file and line.
 */
#include "ScoreReader.h"

#include "Notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace quorvale {
namespace {

using Words = std::span<const std::string>;

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double EVEN_SWING = 0.5;
constexpr int SOFT_VELOCITY = 68;
constexpr int PLAIN_VELOCITY = 90;
constexpr int ACCENTED_VELOCITY = 108;
constexpr int OFF_BEAT_EASING = 6;

// The rows that sound together, by the number of their voice.
using Part = std::map<std::size_t, Row>;

// A sound while it is being read.
struct Draft : Score {
    double tempo = 120;
    double stepsPerBeat = 2;
    double stepsPerBar = 8;
    double swing = EVEN_SWING;
    NamedKeys names;
    std::map<std::string, Part> parts;
    // The part that rows are added to. Until a 'part' line comes, it is the one with the empty
    // name.
    std::string openPart;
    // The outer list plays in succession, and the parts of an inner list start together.
    std::vector<std::vector<std::string>> order;
};

// A keyword, the number it sets and its limits, both allowed. Members that Draft inherits from
// Score, such as room, fit a table for Draft as well.
template <typename Owner>
struct Setting {
    std::string_view word;
    double Owner::*field;
    double least;
    double most;
};

constexpr std::array<Setting<Draft>, 7> SOUND_SETTINGS{{
    {"tempo", &Draft::tempo, 20, 600},
    {"steps", &Draft::stepsPerBeat, 1, 16},
    {"bar", &Draft::stepsPerBar, 1, 64},
    {"swing", &Draft::swing, EVEN_SWING, 0.75},
    {"room", &Draft::room, 0, 1},
    {"peak", &Draft::peak, -40, -1},
    {"ring", &Draft::ring, 0.01, 3},
}};

constexpr std::array<Setting<ScoreVoice>, 4> VOICE_SETTINGS{{
    {"gain", &ScoreVoice::gain, -40, 0},
    {"pan", &ScoreVoice::pan, -1, 1},
    {"gate", &ScoreVoice::gate, 0.1, 8},
    {"strum", &ScoreVoice::strum, 0, 0.1},
}};

// Takes a word and a number. Answers false when the word is none of the settings.
template <typename Owner, std::size_t COUNT>
bool applySetting(const std::array<Setting<Owner>, COUNT>& settings, Words words, Owner& owner) {
    const auto setting = std::ranges::find(settings, words.front(), &Setting<Owner>::word);
    if (setting == settings.end()) {
        return false;
    }
    // A missing number or a word too many leaves the text empty, which from_chars refuses, so
    // these mistakes get the same message as a bad number.
    const std::string_view text = words.size() == 2 ? std::string_view(words[1]) : "";
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool inRange = value >= setting->least && value <= setting->most;
    // The end is compared so that "120x" is refused rather than read as 120.
    if (error != std::errc() || end != text.end() || !inRange) {
        std::ostringstream message;
        message << "'" << setting->word << "' takes a number from " << setting->least << " to " << setting->most;
        throw std::invalid_argument(message.str());
    }
    owner.*setting->field = value;
    return true;
}

void require(bool condition, const std::string& message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

// The index serves as the voice's number in parts and notes. It stays valid because voices are
// added at the end and none is removed.
std::optional<std::size_t> findVoice(const Score& score, const std::string& name) {
    const auto voice = std::ranges::find(score.voices, name, &ScoreVoice::name);
    if (voice == score.voices.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(voice - score.voices.begin());
}

void addVoice(Draft& draft, Words words, const ScoreLine& line) {
    require(words.size() >= 2, "'voice' takes a name and an instrument");
    require(!findVoice(draft, words[0]), "there is already a voice '" + words[0] + "'");
    require(draft.voices.size() < Score::MAX_VOICES, "too many voices");
    ScoreVoice voice{.name = words[0], .instrument = words[1], .line = line};
    for (Words rest = words.subspan(2); !rest.empty();) {
        // 'dry' is a single word and the other options are pairs. A lone last word is taken by
        // itself too, since asking a span for more than it holds is undefined; applySetting then
        // reports the missing number.
        const Words option = rest.first(rest.front() == "dry" || rest.size() == 1 ? 1 : 2);
        if (option.front() == "dry") {
            voice.dry = true;
        } else {
            require(applySetting(VOICE_SETTINGS, option, voice), "a voice has no setting '" + option.front() + "'");
        }
        rest = rest.subspan(option.size());
    }
    draft.voices.push_back(voice);
}

void addToOrder(Draft& draft, Words words) {
    for (const std::string& word : words) {
        // "play A B+C" gives two entries: A alone, then B and C together.
        draft.order.push_back(splitAt(word, '+'));
        for (const std::string& part : draft.order.back()) {
            require(draft.parts.contains(part), "there is no part '" + part + "'");
        }
    }
}

// Keywords are tried first, then voices, then settings, so a voice that has a setting's name
// receives the lines that begin with it.
void readStatement(Draft& draft, Words words, const ScoreLine& line) {
    const std::string& first = words.front();
    const Words rest = words.subspan(1);
    if (first == "loop" || first == "stereo") {
        require(rest.empty(), "'" + first + "' stands alone");
        (first == "loop" ? draft.loops : draft.stereo) = true;
    } else if (first == "voice") {
        addVoice(draft, rest, line);
    } else if (first == "name") {
        require(rest.size() == 2, "'name' takes a name and its notes");
        // The keys are read before they are assigned, so a name can build on earlier names, and
        // even on its own old keys.
        draft.names[rest[0]] = readKeys(rest[1], draft.names);
    } else if (first == "part") {
        require(rest.size() == 1 && !draft.parts.contains(rest[0]), "'part' takes one new name");
        // This does not put the part in the map; its first row does. A part without rows is
        // therefore still unknown to 'play'.
        draft.openPart = rest[0];
    } else if (first == "play") {
        addToOrder(draft, rest);
    } else if (const auto voice = findVoice(draft, first)) {
        // Further lines of the same voice in the same part carry on its row, while a new part
        // starts that voice again from step 0.
        draft.parts[draft.openPart][*voice].append(rest, draft.names, static_cast<int>(draft.stepsPerBar), line.number);
    } else {
        require(applySetting(SOUND_SETTINGS, words, draft), "'" + first + "' is neither a keyword nor a voice");
    }
}

// Swing stretches the first half of every beat and squeezes the second.
double secondsAt(const Draft& draft, double step) {
    double beat = 0;
    // The fraction of the beat is doubled, so 1 marks its middle, which the swing moves. With 2
    // steps to a beat, a swing of 0.6 and a tempo of 120, step 3 is beat 1 and halves 1, hence 1.6
    // beats or 0.8 seconds, where an even beat gives 0.75.
    const double halves = 2 * std::modf(step / draft.stepsPerBeat, &beat);
    const double swung = halves < 1 ? halves * draft.swing : std::lerp(draft.swing, 1.0, halves - 1);
    return (beat + swung) * SECONDS_PER_MINUTE / draft.tempo;
}

int velocityOf(Stress stress, bool onBeat) {
    const int easing = onBeat ? 0 : OFF_BEAT_EASING;
    switch (stress) {
    case Stress::Soft: return SOFT_VELOCITY - easing;
    case Stress::Plain: return PLAIN_VELOCITY - easing;
    // Accents are not eased off the beat, so they skip the subtraction. A plain note off the beat
    // gets 90 - 6 = 84.
    case Stress::Accented: break;
    }
    return ACCENTED_VELOCITY;
}

void addNotes(Draft& draft, std::size_t voice, const Row& row, int firstStep) {
    for (const Strike& strike : row.strikes()) {
        const double step = firstStep + strike.start;
        double start = secondsAt(draft, step);
        // The length is the difference of two swung times, so it follows the swing: with the
        // settings of the example in secondsAt, step 0 lasts 0.3 seconds and step 1 lasts 0.2. The
        // gate then scales it.
        const double length = (secondsAt(draft, step + strike.length) - start) * draft.voices[voice].gate;
        const int velocity = velocityOf(strike.stress, std::fmod(step, draft.stepsPerBeat) == 0);
        for (const int key : strike.keys) {
            draft.notes.push_back(
                {voice, start, length, key, velocity, strike.glide, {draft.line.file, strike.lineNumber}});
            // Later keys of a chord start later but keep the same length, so they also end later.
            // With a strum of 0.02, three keys start at 0, 0.02 and 0.04 seconds after the strike.
            start += draft.voices[voice].strum;
        }
    }
}

Score unroll(Draft& draft) {
    if (draft.order.empty()) {
        // Without a 'play' line the unnamed part is played, which holds the rows written before
        // any 'part'.
        draft.order = {{""}};
    }
    int steps = 0;
    for (const std::vector<std::string>& together : draft.order) {
        const int firstStep = steps;
        for (const std::string& part : together) {
            for (const auto& [voice, row] : draft.parts[part]) {
                addNotes(draft, voice, row, firstStep);
                // The longest row decides where the next entry starts: parts of 16 and 32 steps
                // that begin together at step 32 put it at 64.
                steps = std::max(steps, firstStep + row.steps());
            }
        }
    }
    if (draft.notes.empty()) {
        // This runs after the reading loop, outside its catch, so it gives the place itself: the
        // line of the 'sound' statement.
        throw ScoreError(draft.line, "'" + draft.name + "' plays no notes");
    }
    draft.length = secondsAt(draft, steps);
    return static_cast<const Score&>(draft);
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A word that begins with '#' starts a comment and ends the line. Inside a word the sign is
    // kept, as in "F#4".
    for (std::string word; stream >> word && !word.starts_with('#');) {
        words.push_back(word);
    }
    return words;
}

} // namespace

std::vector<Score> readScores(std::istream& text, const std::string& fileName) {
    Draft common;
    std::vector<Draft> drafts;
    ScoreLine line{fileName, 1};
    for (std::string content; std::getline(text, content); ++line.number) {
        const std::vector<std::string> words = wordsOf(content);
        if (words.empty()) {
            continue;
        }
        try {
            if (words.front() == "sound") {
                require(words.size() == 2, "'sound' takes one name");
                // The sound gets its own copy, so its settings, voices and parts do not reach the
                // next one. From here on lines go to the newest draft, and common stays as it is.
                drafts.push_back(common);
                drafts.back().name = words[1];
                drafts.back().line = line;
            } else {
                readStatement(drafts.empty() ? common : drafts.back(), words, line);
            }
        } catch (const std::invalid_argument& mistake) {
            throw ScoreError(line, mistake.what());
        }
    }
    if (drafts.empty()) {
        throw ScoreError({fileName, 1}, "the file has no 'sound' line");
    }
    std::vector<Score> scores(drafts.size());
    // Drafts are unrolled in file order into scores that already exist, so the result has one
    // score for each 'sound' line.
    std::ranges::transform(drafts, scores.begin(), unroll);
    return scores;
}

} // namespace quorvale
