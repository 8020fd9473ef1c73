/*
 * Stands in for a real Canvas in view tests. Painting code makes, selects and deletes pens,
 * brushes and fonts through it and draws with them. Each call appends a line to log, and Drawing
 * and FontsMade filter that log for assertions. Objects are handed out as increasing integers that
 * are never reused. Per-kind selection and the alive set let Select and Delete record misuse in
 * problems, and Leftovers adds objects still alive or still selected at the end. Text is measured
 * by a replaceable script rather than a font engine, so layout numbers in tests are exact.
 */
#pragma once

#include "view/canvas.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A Canvas that writes each call as a line of text, measures text by a
// script, and notes every use of an object that a device context would not
// allow. Objects #1, #2 and #3 are the pen, brush and font it starts with.
class RecordingCanvas : public Canvas {
public:
    using ExtentScript = std::function<TextSize(const FontSpec& font, const std::string& text)>;

    // Roughly Arial: digits 56 % of the character height wide, lines 115 % high.
    static TextSize ArialLike(const FontSpec& font, const std::string& text)
    {
        // Widths are truncated per character before multiplying. At a pixel height of 40, one
        // digit is 40 × 56 / 100 = 22 wide, "12" is 44, and a line is 46 high.
        const int height = font.PixelHeight();
        return {static_cast<int>(text.size()) * (height * 56 / 100), height * 115 / 100};
    }

    // next_ starts at 1, so the stock pen, brush and font get handles 1, 2 and 3 in that order.
    // They go through Make but not Made, so they never show up in log or FontsMade. The stock font
    // gets a spec so that TextExtent works before any font is selected.
    explicit RecordingCanvas(int dpiY = 96, int screenDpiY = 96, ExtentScript extent = ArialLike)
        : dpiY_(dpiY), screenDpiY_(screenDpiY), extent_(std::move(extent))
    {
        selected_[Kind::Pen] = Make(Kind::Pen, "stock pen");
        selected_[Kind::Brush] = Make(Kind::Brush, "stock brush");
        selected_[Kind::Font] = Make(Kind::Font, "stock font");
        stockFont_ = selected_[Kind::Font];
        fonts_[stockFont_] = FontSpec{"System", 120, kNormalWeight, dpiY};
    }

    // Every call is logged, including selects, deletes, extents and colour changes, not just
    // drawing.
    std::vector<std::string> log;
    std::vector<std::string> problems;  // misuse seen so far

    // Misuse so far, and objects still alive or selected that should not be.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> all = problems;
        for (const auto& [object, description] : alive_)
            if (object > 3)
                all.push_back("never deleted: #" + std::to_string(object) + " " + description);
        // A kind whose selection is above 3 means the painter did not re-select what Select handed
        // back.
        for (const auto& [kind, object] : selected_)
            if (object > 3)
                all.push_back("left selected: #" + std::to_string(object));
        return all;
    }

    // The lines that put pixels on the device, in order.
    std::vector<std::string> Drawing() const
    {
        std::vector<std::string> drawing;
        // "move" lines are kept so that a test can see where each "line" starts. "text " needs its
        // space so that only TextOut lines match.
        for (const std::string& line : log)
            if (line.rfind("rectangle", 0) == 0 || line.rfind("move", 0) == 0 || line.rfind("line", 0) == 0
                || line.rfind("text ", 0) == 0)
                drawing.push_back(line);
        return drawing;
    }

    // The fonts made, as "face tenths weight dpi", in order.
    std::vector<std::string> FontsMade() const
    {
        std::vector<std::string> fonts;
        for (const std::string& line : log)
            if (line.rfind("font ", 0) == 0)
                fonts.push_back(line.substr(5, line.find(" ->") - 5));
        return fonts;
    }

    // Prints the stored value, so red comes last: RGB(48, 140, 198) prints as C68C30.
    static std::string Hex(Colour colour)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", colour);
        return text;
    }

    int DpiY() const override { return dpiY_; }
    int ScreenDpiY() const override { return screenDpiY_; }
    double PixelScale() const override { return pixelScale; }

    // As a canvas in device pixels at a fractional screen scale.
    double pixelScale = 1.0;

    Object CreatePen(Colour colour, int width) override
    {
        // This description is what Rectangle and LineTo later print for the selected pen, such as
        // "pen C68C30 1".
        return Made(Make(Kind::Pen, "pen " + Hex(colour) + " " + std::to_string(width)));
    }
    Object CreateBrush(Colour colour) override { return Made(Make(Kind::Brush, "brush " + Hex(colour))); }
    Object CreateFont(const FontSpec& font) override
    {
        // The spec is kept so that TextOut can describe the font and TextExtent can measure with
        // it.
        const Object object = Make(Kind::Font, "font " + Describe(font));
        fonts_[object] = font;
        return Made(object);
    }

    Object Select(Object object) override
    {
        log.push_back("select #" + std::to_string(object));
        const auto found = kinds_.find(object);
        // A handle that was never made, or was already deleted, leaves the selection unchanged and
        // returns 0.
        if (found == kinds_.end() || alive_.count(object) == 0) {
            problems.push_back("selected #" + std::to_string(object) + ", which is not alive");
            return 0;
        }
        const Object previous = selected_[found->second];
        selected_[found->second] = object;
        return previous;
    }

    void Delete(Object object) override
    {
        log.push_back("delete #" + std::to_string(object));
        // A refused delete leaves the object in alive_. If it is above 3, Leftovers later reports
        // it as never deleted too.
        if (object <= 3)
            problems.push_back("deleted stock object #" + std::to_string(object));
        else if (alive_.count(object) == 0)
            problems.push_back("deleted #" + std::to_string(object) + ", which is not alive");
        else if (selected_[kinds_[object]] == object)
            problems.push_back("deleted #" + std::to_string(object) + " while selected");
        else
            alive_.erase(object);
    }

    void Rectangle(int left, int top, int right, int bottom) override
    {
        // Prints the descriptions of the brush and pen selected now, or "stock brush" and "stock
        // pen" if none were made.
        log.push_back("rectangle " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(right)
                      + "," + std::to_string(bottom) + " " + alive_[selected_[Kind::Brush]] + " "
                      + alive_[selected_[Kind::Pen]]);
    }
    void MoveTo(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void LineTo(int x, int y) override
    {
        log.push_back("line " + std::to_string(x) + "," + std::to_string(y) + " " + alive_[selected_[Kind::Pen]]);
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        const Object font = selected_[Kind::Font];
        // The background starts opaque, so a painter must set it transparent before any text.
        if (background_ != BackgroundMode::Transparent)
            problems.push_back("text drawn on an opaque background");
        log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " \"" + text + "\" ink "
                      + Hex(textColour_) + " " + (font == stockFont_ ? "stock font" : Describe(fonts_[font])));
    }
    TextSize TextExtent(const std::string& text) override
    {
        log.push_back("extent \"" + text + "\"");
        // Measures with the spec of the currently selected font, so the painter must select its
        // font before asking.
        return extent_(fonts_[selected_[Kind::Font]], text);
    }
    void SetTextColour(Colour colour) override
    {
        log.push_back("set text colour " + Hex(colour));
        textColour_ = colour;
    }
    void SetBackgroundMode(BackgroundMode mode) override
    {
        log.push_back(mode == BackgroundMode::Transparent ? "background transparent" : "background opaque");
        background_ = mode;
    }

    // Lets tests read the last colour set, which starts as black.
    Colour TextColour() const { return textColour_; }

private:
    enum class Kind { Pen, Brush, Font };

    static std::string Describe(const FontSpec& font)
    {
        return font.face + " " + std::to_string(font.tenths) + " " + std::to_string(font.weight) + " "
               + std::to_string(font.dpiY);
    }

    Object Make(Kind kind, const std::string& description)
    {
        // Handles only grow, so a deleted handle stays dead, and selecting it again is reported.
        const Object object = next_++;
        kinds_[object] = kind;
        alive_[object] = description;
        return object;
    }
    Object Made(Object object)
    {
        log.push_back(alive_[object] + " -> #" + std::to_string(object));
        return object;
    }

    int dpiY_;
    int screenDpiY_;
    ExtentScript extent_;
    Object next_ = 1;
    Object stockFont_ = 0;
    // Entries here are never removed, so Delete can still find the kind of a deleted object.
    std::map<Object, Kind> kinds_;
    std::map<Object, std::string> alive_;
    std::map<Object, FontSpec> fonts_;
    // One selected handle per kind, as on a device context.
    std::map<Kind, Object> selected_;
    Colour textColour_ = 0x000000;
    BackgroundMode background_ = BackgroundMode::Opaque;
};
