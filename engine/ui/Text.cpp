/*
 * Turns a label's text into styled runs and keeps them until the text, colour or richText differs
 * from the copies saved at the last parse.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
    if (parsed_ && parsedText_ == text && parsedColor_ == color && parsedRich_ == richText) {
        return runs_;
    }
    if (richText) {
        runs_ = RichText::Parse(text, color);
    } else {
        runs_.clear();
        // Empty text gives no run at all, as Parse does.
        if (!text.empty()) runs_.push_back({text, color, false, false});
    }
    parsedText_ = text;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextRun& run : runs()) plain += run.text;
    return plain;
}

}  // namespace engine
