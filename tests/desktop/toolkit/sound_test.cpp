// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/answer_joining.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/question_file.h"
#include "speech/espeak_speech.h"
#include "speech/voice_file.h"
#include "support/test_platform.h"
#include "toolkit/sdl_sound.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

// Plays through SDL's disk driver, which writes the sound to a raw file, and measures the audible
// stretch of that file. The environment variables must be set before an SdlSound is made, and the
// capture is read after it is destroyed. Test waves are built in memory, and the expected lengths
// of built-in cues come from their own headers. Further tests cover opening voices, running
// without a driver, signal handlers and the sample questions.
const std::string SamplesDir = PLIVOR_SAMPLES_DIR;
const std::string MissingText = "指定されたファイルが見つかりません。";

// What SDL's disk driver writes: interleaved signed 16-bit little-endian stereo.
constexpr int DiskRate = 44100;
constexpr int DiskChannels = 2;

// Sets an environment variable for the life of a test, then puts it back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does.
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // The old value is copied before setenv, which may overwrite the text that getenv points
        // to. An empty optional means the variable was not set, which differs from being set to
        // nothing.
        if (const char* old = std::getenv(name))
            previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// Writes the lowest byte first: 22050 is 0x5622, so in four bytes it becomes 22 56 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit wave file holding a square wave of the given length.
std::string squareWave(double seconds, int rate = 22050)
{
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples. For 0.4 seconds that is 8820 frames,
    // 17640 bytes of samples and a size of 17676.
    putLittleEndian(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, static_cast<uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<uint32_t>(rate * 2), 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, frames * 2, 4);
    // The sign flips every 20 frames, so a period is 40 frames, about 551 Hz at the default rate.
    // The level of 0x2000 is far above the threshold of audibleSeconds, and only the low 16 bits
    // of the negative value are written.
    for (uint32_t i = 0; i < frames; ++i)
        putLittleEndian(out, (i / 20) % 2 ? 0x2000 : static_cast<uint32_t>(-0x2000), 2);
    return out;
}

uint32_t readLittleEndian(const QByteArray& bytes, qsizetype at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The length in seconds of one of the program's built-in PCM cues.
double builtInCueSeconds(const std::string& name)
{
    QFile resource(QStringLiteral(":/sounds/") + QString::fromStdString(name));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("no built-in cue " + name);
    const QByteArray wave = resource.readAll();
    uint32_t byteRate = 0;
    // Walks the chunks from byte 12, just after "RIFF", the size and "WAVE".
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const uint32_t size = readLittleEndian(wave, at + 4, 4);
        // The byte rate lies 8 bytes into the format chunk's content, hence 16 from the chunk's
        // start. The format chunk has to come before the data for the length to be worked out.
        if (id == "fmt ")
            byteRate = readLittleEndian(wave, at + 16, 4);
        if (id == "data" && byteRate > 0)
            return static_cast<double>(size) / byteRate;
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    throw std::runtime_error("no data in built-in cue " + name);
}

// The stretch between the first and the last clearly non-silent frame.
double audibleSeconds(const std::string& capture)
{
    std::optional<size_t> first;
    size_t last = 0;
    for (size_t i = 0; i + 1 < capture.size(); i += 2) {
        // The bytes are joined as unsigned values first, so a low byte of 0x80 or more does not
        // spread its sign into the high one. The cast then restores the sample's own sign.
        const auto sample = static_cast<int16_t>(static_cast<unsigned char>(capture[i])
                                                 | static_cast<unsigned char>(capture[i + 1]) << 8);
        if (std::abs(sample) > 64) {
            if (!first)
                first = i;
            last = i;
        }
    }
    if (!first)
        return 0.0;
    // Turns byte offsets into frames of 4 bytes and counts both ends. Offsets 8 and 176406 are
    // frames 2 and 44101, so 44100 frames or one second.
    const size_t frameBytes = 2 * DiskChannels;
    return static_cast<double>(last / frameBytes - *first / frameBytes + 1) / DiskRate;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Plays through SDL's disk driver into a file of the temporary folder. The
// capture is complete once the sound object has closed the device.
class SoundOnDisk : public testing::Test {
protected:
    // Must be declared before output, whose value is built from it. Members are set up in this
    // order, and all of them before a test makes its sound.
    ScopedTempDir folder;
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv output{"SDL_DISKAUDIOFILE", folder.file("played.raw")};

    // Plays one cue to its end; returns how long the call blocked.
    double playCue(const std::string& name)
    {
        // Local to the call, so the device is closed on return and the capture can be read. The
        // clock starts after it is built, which keeps the opening of the device out of the
        // measured time.
        SdlSound sound;
        EXPECT_TRUE(sound.audible());
        const auto start = std::chrono::steady_clock::now();
        sound.playCue(name);
        return secondsSince(start);
    }
    std::string capture() const { return readBytes(folder.file("played.raw")); }
};

TEST_F(SoundOnDisk, CueIsHeardAndTheCallReturnsOnlyAfterItsEnd)
{
    writeBytes("seikai.wav", squareWave(0.4));
    const double blocked = playCue("seikai.wav");
    EXPECT_GE(blocked, 0.4);
    EXPECT_NEAR(audibleSeconds(capture()), 0.4, 0.02);
}

// An absent file and an unreadable one both fall back to the built-in cue of the same name, and a
// name with no cue of its own falls back to default.wav. The length heard tells which cue was
// played.
TEST_F(SoundOnDisk, MissingOrBrokenCueFilePlaysTheBuiltInOne)
{
    struct Case {
        std::string name;
        std::optional<std::string> fileContent;
        std::string builtIn;
    };
    const std::vector<Case> cases{
        {"seikai.wav", std::nullopt, "seikai.wav"},
        {"gotou.wav", "this is no wave", "gotou.wav"},
        {"Tada.wav", std::nullopt, "Tada.wav"},
        {"chime.wav", std::nullopt, "default.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away any such file first; removing one that is not there is no error.
        std::filesystem::remove(c.name);
        if (c.fileContent)
            writeBytes(c.name, *c.fileContent);
        const double expected = builtInCueSeconds(c.builtIn);
        EXPECT_GE(playCue(c.name), expected);
        EXPECT_NEAR(audibleSeconds(capture()), expected, 0.04);
    }
}

TEST_F(SoundOnDisk, VoiceStartsAtOnceAndAnotherOpenStopsIt)
{
    writeBytes("q01.wav", squareWave(2.0));
    {
        SdlSound sound;
        sound.openVoice("q01.wav");
        const auto start = std::chrono::steady_clock::now();
        sound.playVoice();
        EXPECT_LT(secondsSince(start), 0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The open fails, yet it must already have stopped the first voice. The playVoice after it
        // then has nothing to play. Had the voice gone on, about 0.8 seconds would be heard,
        // beyond the limit of 0.55 below.
        EXPECT_THROW(sound.openVoice("q02.wav"), ToolkitError);
        sound.playVoice();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const double heard = audibleSeconds(capture());
    EXPECT_GT(heard, 0.1);
    EXPECT_LT(heard, 0.55);
}

// A voice the editor's speech makes plays through the program's sound, heard
// for about as long as the file lasts.
TEST_F(SoundOnDisk, AMadeVoiceIsHeardForItsWholeLength)
{
    EspeakSpeech speech;
    speech.saveVoice("Good morning, everyone.", {}, "made.ogg");
    const double length = voice_file::read("made.ogg").seconds();
    ASSERT_GT(length, 0.8);
    {
        SdlSound sound;
        sound.openVoice("made.ogg");
        sound.playVoice();
        // playVoice does not wait for the end, so the test does, with 0.3 seconds to spare before
        // the sound is destroyed.
        std::this_thread::sleep_for(std::chrono::duration<double>(length + 0.3));
    }
    const double heard = audibleSeconds(capture());
    // The lower bound is loose because audibleSeconds leaves out quiet stretches at either end of
    // the speech.
    EXPECT_GT(heard, 0.7 * length);
    EXPECT_LT(heard, length + 0.05);
}

class VoiceFiles : public testing::Test {
protected:
    ScopedTempDir folder;
    SdlSound sound;

    std::string openError(const std::string& path) { return voiceOpenFailure(sound, path); }
};

TEST_F(VoiceFiles, OpenFailuresSayWhatIsWrong)
{
    writeBytes("notes.txt", "These are not sounds.\r\n");
    std::filesystem::create_directory("voices");
    struct Case {
        std::string path;
        std::string text;
    };
    const std::vector<Case> cases{
        {"q01.ogg", MissingText + "(q01.ogg)"},
        {"no/such/folder/q01.ogg", MissingText + "(no/such/folder/q01.ogg)"},
        {"http://example.com/q01.ogg", MissingText + "(http://example.com/q01.ogg)"},
        {"voices", "指定された名前は通常のファイルではありません。(voices)"},
        {"/dev/zero", "指定された名前は通常のファイルではありません。(/dev/zero)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openError(c.path), c.text) << c.path;

    // The exact wording is left open here: the message must name the file and must not claim that
    // it is missing.
    const std::string notSound = openError("notes.txt");
    EXPECT_NE(notSound, "(opened)");
    EXPECT_EQ(notSound.find(MissingText), std::string::npos) << notSound;
    EXPECT_NE(notSound.find("(notes.txt)"), std::string::npos) << notSound;
}

TEST_F(VoiceFiles, UrlLikeNameIsALocalPath)
{
    std::filesystem::create_directories("http:/example.com");
    std::filesystem::copy_file(SamplesDir + "/q01.ogg", "http:/example.com/q01.ogg");
    EXPECT_NO_THROW(sound.openVoice("http://example.com/q01.ogg"));
}

// SDL would otherwise catch SIGINT and SIGTERM for an event queue that
// nobody reads, and the program could no longer be stopped by them.
TEST(SoundSystem, LeavesInterruptAndTerminateSignalsToTheProgram)
{
    const auto handlerOf = [](int signal) {
        struct sigaction action {};
        // With no new action given, sigaction only reports the current handler and changes
        // nothing.
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    const auto interrupt = handlerOf(SIGINT);
    const auto terminate = handlerOf(SIGTERM);
    SdlSound sound;
    EXPECT_EQ(handlerOf(SIGINT), interrupt);
    EXPECT_EQ(handlerOf(SIGTERM), terminate);
}

// The driver's name matches none that SDL has, so no device opens. Cues then return without
// waiting, while voice files are still looked for and checked as usual.
TEST(NoSoundDevice, CuesReturnAtOnceAndVoicesAreStillChecked)
{
    ScopedTempDir folder;
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    SdlSound sound;
    EXPECT_FALSE(sound.audible());

    writeBytes("Tada.wav", squareWave(1.0));
    // The cue file lasts a full second, so a call that waited for its end would break the limit of
    // 0.2.
    const auto start = std::chrono::steady_clock::now();
    sound.playCue("Tada.wav");
    sound.playCue("seikai.wav");
    EXPECT_LT(secondsSince(start), 0.2);

    try {
        sound.openVoice("q01.ogg");
        ADD_FAILURE() << "a missing voice opened";
    } catch (const ToolkitError& error) {
        EXPECT_EQ(std::string(error.what()), MissingText + "(q01.ogg)");
    }
    // Starts with the Ogg signature but holds no sound, so a check of the first bytes alone would
    // not be enough to refuse it.
    writeBytes("notes.ogg", "OggS, or so it claims");
    EXPECT_THROW(sound.openVoice("notes.ogg"), ToolkitError);
    EXPECT_NO_THROW(sound.openVoice(SamplesDir + "/q01.ogg"));
}

// True when some order of the record's non-empty pieces rebuilds its English
// sentence under the quiz's joining rule.
bool answerable(const LineList& lines, int record)
{
    const auto field = [&](int offset) { return lines.get(question::lineOf(record, offset)); };
    std::vector<std::string> pieces;
    for (int choice = question::Choice1; choice <= question::Choice7; ++choice) {
        if (!field(choice).empty())
            pieces.push_back(field(choice));
    }
    // next_permutation stops after the last order, so it must start from the sorted one to go
    // through them all. Equal pieces do not give repeated orders. Seven different pieces make at
    // most 5040.
    std::sort(pieces.begin(), pieces.end());
    // The body runs once even without pieces, which tests the start and end of the sentence alone.
    do {
        std::string answer = field(question::SentenceStart);
        for (const auto& piece : pieces)
            answer = answer::joinPiece(answer, piece);
        if (answer::joinSentenceEnd(answer, field(question::SentenceEnd)) == field(question::English))
            return true;
    } while (std::next_permutation(pieces.begin(), pieces.end()));
    return false;
}

TEST(SampleQuestions, EveryRecordIsAnswerableAndItsVoiceOpens)
{
    const std::string path = SamplesDir + "/sample.plv";
    const std::string bytes = readBytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "lines end with CR LF";
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));

    LineList lines;
    lines.loadFromFile(path);
    // The file holds one line besides its records, so the rest must divide evenly into whole
    // records.
    EXPECT_EQ((lines.count() - 1) % question::RecordLines, 0);
    const int records = question::quizRecordCount(lines.count());
    EXPECT_GE(records, 20);

    ScopedTempDir folder;
    SdlSound sound;
    // The voice names in the questions are opened as they stand, so the working folder has to be
    // the samples' own.
    std::filesystem::current_path(SamplesDir);
    for (int record = 0; record < records; ++record) {
        SCOPED_TRACE(record);
        EXPECT_TRUE(answerable(lines, record));
        const auto cut = question::cutJapanese(lines.get(question::lineOf(record, question::Japanese)));
        // Stops at the first record without a voice, as there would be no file name to open.
        ASSERT_TRUE(cut.hasVoice());
        EXPECT_NO_THROW(sound.openVoice(cut.voiceFile));
    }
}

} // namespace
