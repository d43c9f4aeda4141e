// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "data/cp932.h"
#include "data/program_error.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// Turns a list of exercises into numbered pages, all exercises first and then the answer key, and
// paints them on a paged device. The constructor fixes the fonts and the number column, measures
// every entry into a block, and lets paginate give each block a page and a top position. Painting
// then measures the same texts again to find where each part goes, so a spacing change must be
// made in both the height methods and the paint methods, or entries will overlap or drift apart.
constexpr double kMargin = 48;
constexpr double kContentWidth = Worksheet::kPageWidth - 2 * kMargin;
constexpr double kBottom = Worksheet::kPageHeight - kMargin;
constexpr double kIndent = 26; // the exercise's text, after its number, at the least
constexpr double kNumberGap = 6; // between the widest number and the text
constexpr double kBlockGap = 18;
constexpr double kLineGap = 8;
constexpr double kBoxPadding = 6;
constexpr double kBoxGap = 8;
constexpr double kBoxHeight = 22;
constexpr double kAnswerLineHeight = 28;
constexpr double kFooterHeight = 18;
// Handwriting takes more room than print.
constexpr double kHandwritingWidth = 1.6;

QString text(const std::string& bytes)
{
    return QString::fromStdString(cp932::toUtf8(bytes));
}

QFont worksheetFont(double pixels, bool bold = false)
{
    // The size is in pixels because print already scales the painter to the device's resolution; a
    // point size would be enlarged by that resolution a second time.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

double wrappedHeight(const QFont& font, double width, const QString& text)
{
    // The height of 1e6 leaves only the width to limit the text, so the result is the full wrapped
    // height.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double widthOf(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString middleText(const authoring::Exercise& exercise)
{
    QStringList pieces;
    for (const std::string& piece : exercise.orderedPieces)
        pieces << text(piece);
    return pieces.join(QLatin1Char(' '));
}

} // namespace

Worksheet::Worksheet(QString title, std::vector<authoring::Exercise> exercises)
    : title_(std::move(title)), exercises_(std::move(exercises)), titleFont_(worksheetFont(16, true)),
      textFont_(worksheetFont(12)), numberFont_(worksheetFont(12, true)), smallFont_(worksheetFont(9))
{
    // Room for the widest number: 1000. takes more than 9. does.
    int highest = 0;
    for (const authoring::Exercise& exercise : exercises_)
        highest = std::max(highest, exercise.number);
    // The text column must be known before any height is measured, since it sets the wrapping
    // width. A widest number of 15 units keeps the minimum of 26; one of 25 units gives 25 + 6 =
    // 31.
    indent_ = std::max(kIndent, widthOf(numberFont_, QStringLiteral("%1.").arg(highest)) + kNumberGap);
    for (size_t i = 0; i < exercises_.size(); ++i)
        blocks_.push_back({Part::Exercises, i, exerciseHeight(exercises_[i])});
    for (size_t i = 0; i < exercises_.size(); ++i)
        blocks_.push_back({Part::Key, i, keyHeight(exercises_[i])});
    paginate();
}

// Boxes are placed relative to the top left of the box area and in the order of shuffledPieces, so
// paintExercise can match box and piece by index.
std::vector<QRectF> Worksheet::pieceBoxes(const authoring::Exercise& exercise) const
{
    std::vector<QRectF> boxes;
    const double width = kContentWidth - indent_;
    double x = 0, y = 0;
    for (const std::string& piece : exercise.shuffledPieces) {
        // A piece wider than the column gets a box of the column's width, so no box passes the
        // right margin.
        const double boxWidth = std::min(widthOf(textFont_, text(piece)) + 2 * kBoxPadding, width);
        // In a column 100 wide, a box of 60 moves x to 68; a following box of 40 would end at 108,
        // so it starts a new row at y = 22 + 8 = 30.
        if (x > 0 && x + boxWidth > width) {
            x = 0;
            y += kBoxHeight + kBoxGap;
        }
        boxes.emplace_back(x, y, boxWidth, kBoxHeight);
        x += boxWidth + kBoxGap;
    }
    return boxes;
}

int Worksheet::answerLines(const authoring::Exercise& exercise) const
{
    // The two gaps are the ones paintExercise leaves after the opening words and before the
    // ending.
    const double given = widthOf(textFont_, text(exercise.start))
                         + widthOf(textFont_, text(authoring::endAsWritten(exercise.end))) + 2 * kBoxGap;
    const double needed = given + kHandwritingWidth * widthOf(textFont_, middleText(exercise));
    // With 100 units given, a middle text of 300 and a column of 400, needed is 100 + 1.6 * 300 =
    // 580, which rounds up to two lines.
    return std::max(1, static_cast<int>(std::ceil(needed / (kContentWidth - indent_))));
}

double Worksheet::exerciseHeight(const authoring::Exercise& exercise) const
{
    double height = wrappedHeight(textFont_, kContentWidth - indent_, text(exercise.japanese)) + kLineGap;
    const std::vector<QRectF> boxes = pieceBoxes(exercise);
    // Rows only go downwards, so the last box has the lowest bottom edge: 22 for one row, 52 for
    // two.
    if (!boxes.empty())
        height += boxes.back().bottom() + kLineGap;
    height += kAnswerLineHeight * answerLines(exercise);
    // The gap below is part of the block's height, so paginate can stack blocks without adding any
    // space, and it also counts when a block is tested for fit.
    return height + kBlockGap;
}

double Worksheet::keyHeight(const authoring::Exercise& exercise) const
{
    return wrappedHeight(textFont_, kContentWidth - indent_, text(exercise.english)) + kLineGap;
}

double Worksheet::headerHeight(const Page& page) const
{
    // This must cover what paintHeader draws: its rule lies 0.6 * 18 = 10.8 below the title, which
    // leaves 25.2 units before the first block.
    if (page.firstOfPart)
        return QFontMetricsF(titleFont_).height() + 2 * kBlockGap;
    return QFontMetricsF(smallFont_).height() + kBlockGap;
}

void Worksheet::paginate()
{
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        // The empty test comes first because back() needs a page. Each page made in this loop
        // receives a block at once, so its last block can be read below.
        const bool newPart = pages_.empty() || pages_.back().part != block.part;
        double top = 0;
        if (!newPart) {
            const Placed& last = pages_.back().blocks.back();
            top = last.top + blocks_[last.block].height;
        }
        // The fit is tested once only: a block taller than a whole page still goes at the top of a
        // new page rather than being split or moved again.
        if (newPart || top + block.height > kBottom - kFooterHeight) {
            pages_.push_back({block.part, newPart, {}});
            top = kMargin + headerHeight(pages_.back());
        }
        pages_.back().blocks.push_back({i, top});
    }
    // An empty exercise list still gives one page, with its heading and footer.
    if (pages_.empty())
        pages_.push_back({Part::Exercises, true, {}});
}

void Worksheet::paintHeader(QPainter& painter, const Page& page) const
{
    if (!page.firstOfPart) {
        painter.setFont(smallFont_);
        painter.drawText(QRectF(kMargin, kMargin, kContentWidth, 100), Qt::AlignLeft | Qt::AlignTop, title_);
        return;
    }
    painter.setFont(titleFont_);
    const QString heading = page.part == Part::Key ? title_ + QStringLiteral("　解答") : title_;
    const double height = QFontMetricsF(titleFont_).height();
    painter.drawText(QRectF(kMargin, kMargin, kContentWidth * 0.6, height), Qt::AlignLeft | Qt::AlignVCenter, heading);
    if (page.part == Part::Exercises) {
        painter.setFont(textFont_);
        // The heading is limited to 60% of the width, so the name field at 62% stays clear of it.
        const double lineStart = kMargin + kContentWidth * 0.62;
        const QString name = QStringLiteral("名前");
        painter.drawText(QRectF(lineStart, kMargin, kContentWidth, height), Qt::AlignLeft | Qt::AlignVCenter, name);
        const double baseline = kMargin + height;
        painter.drawLine(QPointF(lineStart + widthOf(textFont_, name) + 6, baseline),
                         QPointF(kMargin + kContentWidth, baseline));
    }
    painter.drawLine(QPointF(kMargin, kMargin + height + kBlockGap * 0.6),
                     QPointF(kMargin + kContentWidth, kMargin + height + kBlockGap * 0.6));
}

void Worksheet::paintFooter(QPainter& painter, int page) const
{
    painter.setFont(smallFont_);
    painter.drawText(QRectF(kMargin, kBottom - kFooterHeight + 4, kContentWidth, kFooterHeight), Qt::AlignHCenter,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount()));
}

void Worksheet::paintExercise(QPainter& painter, const authoring::Exercise& exercise, double top) const
{
    const double left = kMargin + indent_;
    const double width = kContentWidth - indent_;
    painter.setFont(numberFont_);
    painter.drawText(QRectF(kMargin, top, indent_, 100), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1.").arg(exercise.number));
    painter.setFont(textFont_);
    const QString japanese = text(exercise.japanese);
    painter.drawText(QRectF(left, top, width, 1e4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, japanese);
    // From here y follows the same steps as exerciseHeight: wrapped text, boxes, then answer
    // lines.
    double y = top + wrappedHeight(textFont_, width, japanese) + kLineGap;

    const std::vector<QRectF> boxes = pieceBoxes(exercise);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QRectF box = boxes[i].translated(left, y);
        painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.8));
        painter.drawRoundedRect(box, 3, 3);
        // Text is drawn with the current pen, so the grey of the outline has to be replaced first.
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text(exercise.shuffledPieces[i]));
    }
    if (!boxes.empty())
        y += boxes.back().bottom() + kLineGap;

    painter.setPen(QPen(Qt::black, 0.6));
    const QString start = text(exercise.start);
    const QString end = text(authoring::endAsWritten(exercise.end));
    const double right = kMargin + kContentWidth;
    // For y = 100 the first baseline is 120 and its rule 122; a second line has them at 148 and
    // 150.
    const double baseline = y + kAnswerLineHeight - 8;
    const auto rule = [&](double from, double to, double at) { painter.drawLine(QPointF(from, at), QPointF(to, at)); };
    const double startRight = left + widthOf(textFont_, start) + kBoxGap;
    const double endLeft = right - widthOf(textFont_, end) - kBoxGap;
    painter.drawText(QPointF(left, baseline), start);
    // The first line after the opening words, the last one up to the last
    // piece, any between them whole.
    const int lines = answerLines(exercise);
    for (int line = 0; line < lines; ++line) {
        const double at = baseline + line * kAnswerLineHeight;
        // With a single line both conditions hold, and the rule runs just between the opening
        // words and the ending.
        rule(line == 0 ? startRight : left, line + 1 == lines ? endLeft : right, at + 2);
    }
    painter.drawText(QPointF(endLeft + kBoxGap, baseline + (lines - 1) * kAnswerLineHeight), end);
}

void Worksheet::paintKeyEntry(QPainter& painter, const authoring::Exercise& exercise, double top) const
{
    painter.setFont(numberFont_);
    painter.drawText(QRectF(kMargin, top, indent_, 100), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1.").arg(exercise.number));
    painter.setFont(textFont_);
    painter.drawText(QRectF(kMargin + indent_, top, kContentWidth - indent_, 1e4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text(exercise.english));
}

void Worksheet::paintPage(QPainter& painter, int pageIndex) const
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws too.
    const Page& page = pages_.at(static_cast<size_t>(pageIndex));
    // Saving and restoring leaves the caller's pen and font as they were, whatever the page
    // painted.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    paintHeader(painter, page);
    for (const Placed& placed : page.blocks) {
        const Block& block = blocks_[placed.block];
        const authoring::Exercise& exercise = exercises_[block.exercise];
        if (block.part == Part::Exercises)
            paintExercise(painter, exercise, placed.top);
        else
            paintKeyEntry(painter, exercise, placed.top);
    }
    paintFooter(painter, pageIndex);
    painter.restore();
}

void Worksheet::print(QPagedPaintDevice& device) const
{
    // The layout is set before painting begins so that it holds from the first page. Its margins
    // are zero because kMargin is already part of every position.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        throw ToolkitError("印刷を始められません。プリンターの設定を確かめてください");
    // One point per unit, whatever the device's resolution.
    const double scale = device.logicalDpiX() / 72.0;
    // At 720 dpi the scale is 10, so the 48-unit margin takes 480 device dots.
    painter.scale(scale, scale);
    // The pages a print dialog chose, or all of them.
    const QPageRanges chosen = device.pageRanges();
    bool first = true;
    for (int page = 0; page < pageCount(); ++page) {
        // Page ranges count from 1, while page counts from 0.
        if (!chosen.isEmpty() && !chosen.contains(page + 1))
            continue;
        // begin has already opened the first sheet, so a new one is needed only between painted
        // pages: choosing pages 3 and 5 calls newPage once.
        if (!first)
            device.newPage();
        first = false;
        paintPage(painter, page);
    }
}
