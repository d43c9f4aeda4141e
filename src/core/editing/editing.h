// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "data/nested_operations.h"
#include "editing/editing_screen.h"
#include "editing/unanswerable_records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The question file being edited, without any window: its lines (line 0 the
// title, then records of 11 lines, never fewer than 12 lines), the name it was
// opened or saved under, the record on screen, whether it changed since the
// last save, and which of its records the quiz cannot answer. Its operations
// are what the author does; the texts the author typed come in as arguments,
// and what the boxes are to show goes out through screen(). A failing
// operation throws a ToolkitError and keeps the steps it had done.
class Editing {
public:
    // A new file: an empty title and one empty record, shown.
    Editing();

    // Called once after every operation, also after one that failed.
    void setChangeHandler(std::function<void()> handler);

    // --- Files.
    // Loads the question file and shows its first record; a file shorter than
    // a title and one record is filled up with empty lines. The name is kept
    // even when the file cannot be read, which throws and changes nothing else.
    void open(const std::string& path);
    // Writes the lines to the path, which becomes the file's name even when it
    // cannot be written (that throws).
    void saveAs(const std::string& path);

    // --- Moving between records. Showing a record refills the title and the
    // record boxes and hides the marking line.
    void goToFirst();
    // From the last record round to the first.
    void goToNext();
    // From the first record round to the last.
    void goToPrevious();
    void goToLast();
    // The record of this number (from 0).
    void goToRecord(int record);
    // The next record the quiz cannot answer, after the last one round to the
    // first; nothing happens when there is none.
    void goToNextUnanswerable();

    // --- Changing the lines. Storing a record shows it and then empties the
    // boxes for the next entry.
    // Wholly empty boxes are refused (ToolkitError saying why): the quiz would
    // take an empty record as answered right.
    // The boxes over the record on screen, which stays the current one.
    void storeOverRecord(const RecordTexts& boxes);
    // The boxes as a new record right after the one on screen, which becomes
    // the current one; a series of adds keeps the order of entry. A wholly
    // empty record on screen (a new file's) is filled in instead, so that no
    // empty record is left behind.
    void addAsNewRecord(const RecordTexts& boxes);
    // The record on screen to the end of the file; the record that followed it
    // comes to the screen.
    void moveToEnd();
    // Empties the record boxes and the marking line; the lines stay as they are.
    void clearBoxes();
    // The title box into line 0; nothing else.
    void setTitle(const std::string& title);
    // Takes the record on screen out of the file; the record that followed it,
    // or the new last one, comes to the screen. The last record left gives way
    // to an empty one, as in a new file.
    void deleteRecord();
    // Whole records made elsewhere (a list imported) after the last whole
    // record, the first of them shown; the lines of an incomplete last record
    // stay after them. A file whose only record is empty (a new file's) gets
    // them in its place, and a file without a title takes titleIfNone.
    // Returns the number (from 0) of the first record added; no records
    // change nothing.
    int appendRecords(const std::vector<RecordTexts>& records, const std::string& titleIfNone);

    // --- Text typed into the record boxes and not yet stored. (A title typed
    // and not stored is dropped by the next showing, as it always was.)
    // Whether the record boxes differ from what the last showing or emptying
    // put there: typing and the split both count.
    bool holdsUnstoredText(const RecordTexts& boxes) const { return boxes != boxesAsShown_; }
    // The record boxes over the record they show, or as a new record when they
    // were emptied for the next entry.
    void storeTypedText(const RecordTexts& boxes);
    // Whether the boxes show the record on screen rather than an empty entry.
    bool boxesShowRecord() const { return boxesShowRecord_; }

    // --- The split.
    // Shows the marking line with a copy of the English sentence.
    void markUp(const std::string& english);
    // Cuts the marked line into sentence start, shuffled choices and sentence
    // end, into the boxes only; draw gives the program's random numbers.
    void splitMarkedLine(const std::string& marked, const std::function<int32_t()>& draw);

    // --- Voices.
    // A voice about to be made for a record.
    struct VoicePlan {
        int record = 0;
        std::string englishUtf8;
        std::string path;
        // The Japanese line with "/name" added; empty when the record names its voice already.
        std::string newJapaneseLine;
    };
    // The voice a Japanese line names, and where that file lies.
    struct NamedVoice {
        std::string nameUtf8;
        std::string path;
    };
    // Nothing when the line names no voice.
    std::optional<NamedVoice> voiceNamedBy(const std::string& japaneseLine) const;
    // The name the voice of the record (from 0) gets when it names none.
    std::string voiceNameFor(int record) const;
    // Complete records, from this one on, with an English line and no voice name.
    std::vector<int> recordsWithoutVoice(int firstRecord = 0) const;
    // Complete records, from this one on, with an English line and no voice
    // file: they name none, or name one not there (yet) beside the question file.
    std::vector<int> recordsWithoutVoiceFile(int firstRecord) const;
    // Voices lie beside the question file: throws, saying so, while the file
    // was never saved.
    void requireSavedFile() const;
    // Throws, saying why, when the record has no English line or its Japanese
    // line cannot take a name.
    VoicePlan planVoice(int record) const;
    // Writes "/name" after the record's Japanese text; into the Japanese box
    // too while it still shows the stored line (japaneseBox holds what it
    // shows, nothing for text no line could hold).
    void nameVoice(const VoicePlan& plan, const std::optional<std::string>& japaneseBox);

    // The program ends: the lines are let go.
    void releaseLines();

    // --- What there is to see.
    const EditingScreen& screen() const { return screen_; }
    const LineList& lines() const { return lines_; }
    // The file last opened or saved; empty for a new file.
    const std::string& fileName() const { return fileName_; }
    // The first line of the record on screen: always 1 + 11k.
    int32_t position() const { return position_; }
    // The record on screen, from 0.
    int recordOnScreen() const { return (position_ - 1) / question::RecordLines; }
    bool changedSinceSave() const { return changedSinceSave_; }
    int unanswerableCount() const { return unanswerable_.count(); }

private:
    // Once the outermost operation has ended, also by an error, the change
    // handler runs.
    using Operation = NestedOperations::Scope;

    void showRecord();
    // Start of the last group of 11 lines; a group of only ten lines at the
    // end counts as a record too.
    int32_t lastRecordStart() const;
    // True when lines were added.
    bool padToOneRecord();
    // A complete record, from this line on, whose lines are all empty.
    bool recordIsEmpty(int32_t firstLine) const;
    bool recordOnScreenIsEmpty() const { return recordIsEmpty(position_); }
    static void refuseEmptyRecord(const RecordTexts& boxes);
    static void write(EditingScreen::BoxText& box, const std::string& text);

    NestedOperations operations_;

    LineList lines_;
    std::string fileName_;
    int32_t position_ = 1;
    bool changedSinceSave_ = false;
    UnanswerableRecords unanswerable_{lines_};
    EditingScreen screen_;
    // The record boxes as the last showing or emptying left them.
    RecordTexts boxesAsShown_;
    bool boxesShowRecord_ = true;
};
