// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/plivor_app.h"
#include "editor/pliv_edit.h"
#include "support/question_lines.h"
#include "support/test_platform.h"
#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A fresh program in a temporary working folder, with the editor at hand.
class EditorTest : public testing::Test {
protected:
    TestPlatform test;
    ScopedTempDir dir;
    PlivorApp app{test.platform};
    TPlivEdit& editor = *app.PlivEdit;

    // Writes the lines as a question file and opens it through "開く".
    std::string open(const Lines& lines, const std::string& name = "q.plv")
    {
        const std::string path = dir.file(name);
        writeBytes(path, crlfText(lines));
        test.dialogs.openAnswers.push_back(path);
        editor.BitBtn2->click();
        return path;
    }

    // Opens a file whatever the list and the boxes hold, dropping typed text
    // and changes never saved.
    std::string reopen(const Lines& lines)
    {
        test.dialogs.unsavedAnswers = {UnsavedChoice::Discard, UnsavedChoice::Discard};
        const std::string path = open(lines);
        test.dialogs.unsavedAnswers.clear();
        test.dialogs.unsavedQuestions.clear();
        return path;
    }

    // Shows the record (from 1) as the editor's commands show one; showing an
    // incomplete last record fails at its missing line, in the error box.
    void showRecord(int record)
    {
        editor.guard().run([&] { editor.editing().goToRecord(record - 1); });
    }

    // Saves through "保存" to the given path.
    void save(const std::string& path)
    {
        test.dialogs.saveAnswers.push_back(path);
        editor.BitBtn3->click();
    }

    // The record boxes in field order: Japanese, English, Choice1-7, end, start.
    std::vector<TEdit*> recordBoxes() const
    {
        return {editor.Edit2, editor.Edit3, editor.Edit4,  editor.Edit5,  editor.Edit6, editor.Edit7,
                editor.Edit8, editor.Edit9, editor.Edit10, editor.Edit11, editor.Edit12};
    }

    Lines boxTexts() const
    {
        Lines texts;
        for (const TEdit* box : recordBoxes())
            texts.push_back(box->textBytes());
        return texts;
    }

    void fillBoxes(const Lines& texts)
    {
        const auto boxes = recordBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setTextBytes(texts[i]);
    }

    // "record/count" as the two counters show them.
    std::string counters() const { return editor.Label1->caption() + "/" + editor.Label2->caption(); }

    Lines list() const { return editor.editing().lines().toVector(); }
};
