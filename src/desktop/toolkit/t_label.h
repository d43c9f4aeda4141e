// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <optional>
#include <string>

// A label that keeps its caption as code page 932 bytes and shows it decoded.
// It is never smaller than its caption: a caption wider than the layout's box
// widens the label to the right, and a box lower than one line of the font
// grows downwards, so that nothing below the baseline ("_", "g") is cut off.
// A word-wrapped label keeps its width and is at least one line high. A label
// told to fit its captions to its box (a counter) keeps its box instead and
// shows a wider caption in a smaller font.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, const std::string& caption = {});

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // QLabel's, and the label's least size follows it.
    void setWordWrap(bool on);
    // From now on the label keeps its box (its geometry now): a caption wider
    // than the box is shown in its font made smaller (fitting_font.h) rather
    // than widening the label; one too wide even then still widens it.
    void fitCaptionsToBox();

    QColor fontColour() const;
    void setFontColour(const QColor& colour);
    // Sets the size of the label's font in points, keeping face, style and colour.
    void setFontPoints(int points);
    void setBackground(const QColor& colour);
    // Draws the label now, before a blocking call such as a sound cue.
    void repaintNow();
    // Whether a click on it does something (a handler listens to clicked).
    bool actsOnClick() const;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepCaptionWhole();
    void measureCaption();
    void fitFontToBox();

    std::string caption_;
    std::optional<QRect> box_; // the box captions are fitted to
    QFont boxFont_; // the font a caption that fits its box is shown in
    bool fitting_ = false;
    // Whether the least size follows the caption, font and wrapping shown.
    bool measured_ = false;
};
