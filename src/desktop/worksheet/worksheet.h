// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/exercises.h"

#include <QFont>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A printed worksheet of a question file's exercises on A4 pages: for each its
// number, the Japanese sentence, the pieces in boxes in the exercise's
// shuffledPieces order (authoring::exercisesOnPaper gives one that never reads
// as the answer) and answer lines that start with the opening words and end
// with the last piece; then the answer key on pages of its own.
//
// Pages are laid out in points (1/72 inch) when the worksheet is made; a font
// is needed for that, so a QGuiApplication must exist.
class Worksheet {
public:
    Worksheet(QString title, std::vector<authoring::Exercise> exercises);

    const QString& title() const { return title_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // One page (from 0), with the painter's origin at the page's top-left
    // corner and its unit one point.
    void paintPage(QPainter& painter, int page) const;

    // The pages on a PDF writer or a printer, which it sets to A4 portrait:
    // those of the device's page ranges (as a print dialog sets them), or
    // every page. Throws a ToolkitError when the device cannot be painted on.
    void print(QPagedPaintDevice& device) const;

    // A4 in points.
    static constexpr double kPageWidth = 595.28;
    static constexpr double kPageHeight = 841.89;

private:
    enum class Part { Exercises, Key };
    struct Block {
        Part part;
        size_t exercise; // index into exercises_
        double height;
    };
    struct Placed {
        size_t block;
        double top;
    };
    struct Page {
        Part part;
        bool firstOfPart;
        std::vector<Placed> blocks;
    };

    double exerciseHeight(const authoring::Exercise& exercise) const;
    double keyHeight(const authoring::Exercise& exercise) const;
    void paginate();
    double headerHeight(const Page& page) const;
    void paintHeader(QPainter& painter, const Page& page) const;
    void paintFooter(QPainter& painter, int page) const;
    void paintExercise(QPainter& painter, const authoring::Exercise& exercise, double top) const;
    void paintKeyEntry(QPainter& painter, const authoring::Exercise& exercise, double top) const;
    // The rows of boxes the pieces take, as their rectangles from (0, 0).
    std::vector<QRectF> pieceBoxes(const authoring::Exercise& exercise) const;
    // The lines to write the answer on: handwriting takes 1.6 times the
    // printed width of the pieces.
    int answerLines(const authoring::Exercise& exercise) const;

    QString title_;
    std::vector<authoring::Exercise> exercises_;
    QFont titleFont_, textFont_, numberFont_, smallFont_;
    double indent_ = 0; // the exercise's text, after the widest number
    std::vector<Block> blocks_;
    std::vector<Page> pages_;
};
