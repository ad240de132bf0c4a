// The whole learning loop on the program's own character database: a fresh
// program directory, "Do Exercises", and every question of the five
// exercises answered right for the ten characters of the default Learning
// List, each time by reading the asked character from the windows as a
// learner reads the screen. The audit at the end of the sequence then marks
// the ten completed, refills the Learning List with the next ten and the main
// screen counts them.
#include <filesystem>
#include <map>

#include "data/character_database.h"
#include "exercises/text_parts.h"
#include "exercises/tone_syllables.h"
#include "hanzi/hanzi_view.h"
#include "platform/png_image.h"
#include "platform/program_files.h"
#include "tests/exercises/exercise_program.h"

namespace {

using exercise_test::ExerciseProgram;
using nlohmann::json;

constexpr int kDefaultListSize = 10;

class LearningLoop : public ExerciseProgram {
protected:
    // The program's files as they are delivered, without any learner file.
    void SetUp() override {
        copyAppFiles(dir_, {"chars.dat", "rref.dat", "res"});
        // The test reads the same database the program shows.
        setProgramDirectory(dir_.path);
        chars::closeDatabase();
        for (std::int32_t id = 1; id <= 1000; ++id) {
            const CharacterRecord* record = chars::readCharacter(id);
            if (record->character != 0) idOfHanzi_[char16_t(record->character)] = id;
        }
    }
    void TearDown() override {
        ExerciseProgram::TearDown();
        chars::closeDatabase();
    }

    static CharacterRecord record(std::int32_t id) { return *chars::readCharacter(id); }
    std::int32_t askedOnDisplay() {
        auto found = idOfHanzi_.find(askedHanzi());
        return found == idOfHanzi_.end() ? 0 : found->second;
    }

public:
    // --- One right answer per exercise ---------------------------------------------

    // The row of the multiple-choice area showing the text (whole, or shortened with "..").
    std::vector<std::string> pickChoice(const std::string& areaClass, const std::u16string& wanted) {
        std::string whole = toUtf8(wanted);
        json area = windows(areaClass).at(0);
        for (const json& t : area["texts"]) {
            std::string s = t["text"];
            bool shortened = s.size() > 2 && s.compare(s.size() - 2, 2, "..") == 0 &&
                             whole.rfind(s.substr(0, s.size() - 2), 0) == 0;
            if (s == whole || shortened) return exec("tap " + at(areaClass, 100, t["y"].get<int>() + 9));
        }
        ADD_FAILURE() << "no row shows " << whole;
        return {};
    }
    std::vector<std::string> answerMeaning() {
        return pickChoice("KANJIMC_Select", meaningOf(record(askedOnDisplay())));
    }
    std::vector<std::string> answerPinyin() {
        return pickChoice("ONPRNUNMC_Select", pinyinOf(record(askedOnDisplay())));
    }
    std::vector<std::string> answerTones() {
        std::vector<ToneSyllable> syllables = splitSyllables(pinyinOf(record(askedOnDisplay())));
        EXPECT_EQ(toneBoxes().size(), syllables.size());
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            const std::u16string& text = syllables[i].text;
            int tone = text.empty() ? 1 : text.back() - u'0';
            if (tone != 1) pickTone(i, tone);
        }
        return exec("tapon \"Enter Answer\"");
    }
    // The stroke order view has no hanzi display: the learner recognises the
    // character by its skeleton. Of the Learning List's characters, the one
    // whose every stroke point the view shows in the skeleton's blue (the
    // one with most strokes when a smaller one lies inside it).
    std::int32_t characterOnStrokeView(HanziView& strokes) {
        std::string shot = dir_.file("order.png");
        exec("shot " + shot);
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(readPng(shot, pixels, width, height));
        json rect = windows("StrokeOrderEx_Display").at(0)["rect"];
        int left = rect[0].get<int>(), top = rect[1].get<int>();
        std::int32_t best = 0;
        int bestStrokes = -1;
        for (std::int32_t id : learningList_) {
            HanziView candidate;
            candidate.kind = ViewKind::StrokeOrder;
            candidate.buffer = makeStrokeBuffer(viewStrokeCapacity(ViewKind::StrokeOrder));
            loadViewStrokes(candidate, id);
            bool all = candidate.buffer.strokeCount > 0;
            for (int k = 0; all && k < candidate.buffer.strokeCount; ++k) {
                for (int j = 0; all && j < pointCount(candidate.buffer, k); ++j) {
                    Point p = pointAt(candidate.buffer, k, j);
                    std::size_t at = std::size_t((top + p.y) * width + left + p.x);
                    all = at < pixels.size() && (pixels[at] & 0xFFFFFF) == 0x0000FF;
                }
            }
            if (all && candidate.buffer.strokeCount > bestStrokes) {
                best = id;
                bestStrokes = candidate.buffer.strokeCount;
                strokes.starts = candidate.starts;
            }
        }
        return best;
    }
    // Taps every stroke's start in order; returns what the last tap printed.
    std::vector<std::string> answerStrokeOrder() {
        HanziView strokes;
        EXPECT_NE(characterOnStrokeView(strokes), 0) << "no character of the list has this skeleton";
        std::vector<std::string> last;
        for (int k = 0; k < strokes.starts.count; ++k) {
            Point p = strokes.starts.entries[k];
            last = exec("tap " + at("StrokeOrderEx_Display", p.x, p.y));
            if (k + 1 < strokes.starts.count) {
                EXPECT_EQ(countLines(last, "sound 7"), 1) << "stroke " << k;
            }
        }
        return last;
    }
    // The cell of the Learning List character whose meaning or pinyin the prompt shows.
    std::vector<std::string> answerGrid() {
        auto [label, text] = gridPrompt();
        for (const GridCell& cell : gridCells()) {
            auto found = idOfHanzi_.find(cell.hanzi);
            if (found == idOfHanzi_.end()) continue;
            CharacterRecord r = record(found->second);
            if (collapsed(toUtf8(label == "Meaning:" ? meaningOf(r) : pinyinOf(r))) == collapsed(text))
                return exec("tap " + gridPoint(cell));
        }
        ADD_FAILURE() << "no cell matches " << label << " " << text;
        return {};
    }
protected:
    static std::string collapsed(const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out.push_back(c);
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }

    std::map<char16_t, std::int32_t> idOfHanzi_;
    std::vector<std::int32_t> learningList_;
};

struct Exercise {
    const char* windowClass;
    std::vector<std::string> (LearningLoop::*answer)();
};

TEST_F(LearningLoop, EverythingRightCompletesTheTenAndBringsTheNextTen) {
    startWithFiles();
    exec("echo started");
    std::vector<std::int32_t> words = readWords(dir_.file("llist.dat"));
    ASSERT_EQ(words.size(), std::size_t(1 + kDefaultListSize));
    learningList_.assign(words.begin() + 1, words.end());
    EXPECT_EQ(learningList_, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    const Exercise sequence[] = {
        {"KanjiMeaningMCWindow", &LearningLoop::answerMeaning},
        {"OnPronunMCWindow", &LearningLoop::answerPinyin},
        {"PinYinTonesWindow", &LearningLoop::answerTones},
        {"StrokeOrderExWindow", &LearningLoop::answerStrokeOrder},
        {"KanjiGridWindow", &LearningLoop::answerGrid},
    };
    exec("tapon \"Do Exercises\"");
    int audits = 0;
    for (const Exercise& exercise : sequence) {
        SCOPED_TRACE(exercise.windowClass);
        ASSERT_EQ(windows(exercise.windowClass).size(), 1u);
        EXPECT_EQ(counter().first, "10");
        for (int question = 0; question < kDefaultListSize; ++question) {
            EXPECT_EQ(counter().second, std::to_string(question + 1));
            auto answered = (this->*exercise.answer)();
            bool last = question + 1 == kDefaultListSize;
            // A character's last stroke sounds like the last question.
            bool strokes = exercise.answer == &LearningLoop::answerStrokeOrder;
            EXPECT_EQ(countLines(answered, last || strokes ? "sound 1" : "sound 7"), 1) << "question " << question;
            EXPECT_EQ(countLines(answered, "sound 0"), 0) << "question " << question;
            EXPECT_TRUE(shows("Correct!")) << "question " << question;
            if (!last) exec("wait 1500");
        }
        auto closed = exec("tapon Close");
        audits += countLines(closed, "debug AuditLearningList >>> DONE ");
    }
    EXPECT_EQ(audits, 1);
    EXPECT_TRUE(windows("KanjiGridWindow").empty());

    // The audit: all ten completed and counted, the next ten on the list.
    for (std::int32_t id : learningList_) {
        ScoreRecord r = scoresOf(id);
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(r.slot[slot], 1) << "id " << id << " slot " << slot;
        EXPECT_EQ(r.slot[19], 1) << "id " << id;
    }
    std::vector<std::int32_t> characterList = readWords(dir_.file("clist.dat"));
    ASSERT_GE(characterList.size(), 2u);
    EXPECT_EQ(characterList[1], 10);
    EXPECT_EQ(readWords(dir_.file("llist.dat")),
              (std::vector<std::int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // The main screen's statistics: 10 on the list, 10 completed, 990 to go.
    std::vector<std::string> statistics;
    for (const json& panel : windows("FWClass")) {
        std::vector<std::string> texts;
        for (const json& t : panel["texts"]) texts.push_back(t["text"]);
        if (std::find(texts.begin(), texts.end(), "Completed:") != texts.end()) statistics = texts;
    }
    EXPECT_EQ(statistics, (std::vector<std::string>{"10 words", "1000 words", "10 words", "990 words",
                                                    "Learning List:", "Total:", "Completed:", "Incomplete:"}));
}

}  // namespace
