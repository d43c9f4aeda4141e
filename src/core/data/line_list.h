// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The ordered list of text lines through which every file is loaded and saved
// and every record is read and written. Lines are kept byte for byte.
//
// The lines live in blocks of contiguous bytes, so that a file of a million
// lines costs little more memory than its size, and inserting or deleting a line
// anywhere costs the size of one block, not of the whole list.
class LineList {
public:
    LineList() = default;
    explicit LineList(const std::vector<std::string>& lines);

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Get, replace and delete need 0 <= index < count(); insert 0 <= index <= count().
    // Outside that they throw the list-index ToolkitError with the index.
    std::string get(int index) const;
    std::string_view view(int index) const; // valid until the list changes
    void set(int index, std::string_view line);
    void insert(int index, std::string_view line);
    void append(std::string_view line);
    void remove(int index);
    void clear();

    // Cuts text into lines at CR LF, lone CR and lone LF; LF CR is two breaks; a
    // break at the very end adds no empty line; a NUL byte ends the text.
    void assignText(std::string_view text);
    // Every line followed by CR LF, the last one included.
    std::string toText() const;

    // Throws "ファイル %s は開けません" when the file cannot be read.
    void loadFromFile(const std::string& path);
    // Replaces the file durably (durable_file.h): the file holds its old or its
    // whole new content whatever happens, and a symbolic link is saved through.
    // Throws "ファイル %s を作成できません" when it cannot be written.
    void saveToFile(const std::string& path) const;

    std::vector<std::string> toVector() const;
    bool operator==(const LineList& other) const;

private:
    // A run of consecutive lines. A block made by loading still points into the
    // loaded text (no copy); it takes its own copy of its lines when first
    // changed.
    struct Block {
        std::shared_ptr<const std::string> text; // loaded text, while not changed
        size_t base = 0; // this block's offset in *text
        std::string own; // the lines' bytes once changed
        std::vector<uint32_t> starts, ends; // each line: [start, end) of bytes()
        bool crlfRun = false; // unchanged bytes from the first line on are the lines, each followed by CR LF

        const char* bytes() const { return text ? text->data() + base : own.data(); }
        int lineCount() const { return static_cast<int>(ends.size()); }
        std::string_view line(int i) const;
        void makeOwn();
        void shiftFrom(int line, long long delta);
    };

    static constexpr int kBlockLines = 1024;

    // Block holding line index, and the line's position within it.
    std::pair<size_t, int> locate(int index) const;
    void checkIndex(int index, int limit) const;
    void lineCountChanged(size_t block, int delta);
    void splitBlock(size_t block);
    void assignShared(std::shared_ptr<const std::string> text);
    Block& ownLastBlockWithRoom();
    void appendOwned(Block& block, std::string_view line);
    void appendText(std::string& out, const Block& block) const;

    std::vector<Block> blocks_;
    std::vector<int> firstLine_; // first line index of each block
    int count_ = 0;
};
