#pragma once
// Text: a label. `text` may carry rich-text tags (see RichText.h) unless richText is off;
// runs() gives it as styled runs for drawing, plainText() without its tags.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    std::string font;        // the font's name; empty is the default font
    float fontSize = 32.0f;  // canvas units
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;

    // Parsed when the text, its colour or richText changed since the last call.
    const std::vector<TextRun>& runs() const;
    std::string plainText() const;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable Color parsedColor_{0.0f};
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
};

}  // namespace engine
