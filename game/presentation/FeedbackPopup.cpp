/*
 * Buttons wired in Start drive the popup: a star tap records the rating and repaints the row, and
 * submitting opens one link chosen by that rating, then closes. Both ways out end in ClosePopup,
 * where closing_ lets the closing steps run once. From there the callback runs first, the panel
 * shrinks, and the clone is destroyed when the tween completes.
 */
#include "game/presentation/FeedbackPopup.h"
#include "game/scene/FieldTable.h"

#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float PanelTweenSeconds = 0.5f;
// Ratings above this go to the store page.
constexpr int PoorRatingStars = 2;
constexpr std::string_view MailSubject = "Quillmoor Game Feedback";
constexpr std::string_view MailBody = "Write your feedback here...";

// Plain ASCII ranges keep the result independent of the locale, which isalnum would not.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void FeedbackPopup::Start() {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) {
            engine::Log::Error("FeedbackPopup: star " + std::to_string(i + 1) + " is not set");
            continue;
        }
        // The rating comes from the slot, not from the stars wired so far, so an empty second slot
        // still leaves the third button giving 3.
        const int count = static_cast<int>(i) + 1;
        stars[i]->onClick.AddListener(*this, [this, count] { SelectStars(count); });
    }
    if (submitBtn) submitBtn->onClick.AddListener(*this, [this] { Submit(); });
    if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { ClosePopup(); });
}

void FeedbackPopup::Show(std::function<void()> callback) {
    onPopupClosed = std::move(callback);
    gameObject().SetActive(true);
    if (engine::Transform* panel = Panel()) {
        engine::Tween::Scale(*panel, 1.0f, PanelTweenSeconds).SetEase(engine::Ease::OutBounce);
    }
}

// Repaints the whole row, so a lower choice also unlights stars: going from 4 to 2 leaves indexes
// 0 and 1 lit.
void FeedbackPopup::SelectStars(int count) {
    selectedStars = count;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* image =
            stars[i] ? stars[i]->gameObject().GetComponent<engine::Image>() : nullptr;
        if (image) image->sprite = static_cast<int>(i) < count ? starOn : starOff;
    }
}

void FeedbackPopup::Submit() {
    // The buttons stay live while the panel shrinks; a second tap must not send again.
    if (closing_) return;
    engine::UrlOpener::Open(selectedStars > PoorRatingStars ? storePageUrl : FeedbackMailLink());
    ClosePopup();
}

void FeedbackPopup::ClosePopup() {
    if (std::exchange(closing_, true)) return;
    engine::Transform* panel = Panel();
    // The callback runs before the shrink starts, while the popup still exists, and it runs even
    // when there is no panel to animate.
    if (onPopupClosed) onPopupClosed();
    if (!panel) {
        DestroyClone();
        return;
    }
    engine::Tween::Scale(*panel, 0.0f, PanelTweenSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(*this)
        .OnComplete([this] { DestroyClone(); });
}

std::string FeedbackPopup::FeedbackMailLink() const {
    return "mailto:" + feedbackMailAddress + "?subject=" + PercentEncode(MailSubject) +
           "&body=" + PercentEncode(MailBody);
}

std::string FeedbackPopup::PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char raw : text) {
        // Without the unsigned cast a byte above 0x7F could be negative and print as more than two
        // hex digits.
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded += raw;
            continue;
        }
        // Room for the percent sign, two hex digits and the terminator: a space, 0x20, becomes
        // "%20".
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

engine::Transform* FeedbackPopup::Panel() const {
    engine::Transform* panel = transform().GetChild(0);
    if (!panel) engine::Log::Error("FeedbackPopup: '" + gameObject().name + "' has no panel child");
    return panel;
}

void FeedbackPopup::DestroyClone() {
    // The popup sits under the clone's root; a popup placed alone takes only itself.
    engine::Transform* root = transform().parent();
    scene().Destroy(root ? root->gameObject() : gameObject());
}

// The chosen rating and the callback are left out because they are set while the popup runs, not
// by the content.
void FeedbackPopup::Fields(FieldTable<FeedbackPopup>& table) {
    table.Add("stars", &FeedbackPopup::stars);
    table.AddSprite("starOn", &FeedbackPopup::starOn);
    table.AddSprite("starOff", &FeedbackPopup::starOff);
    table.Add("submitBtn", &FeedbackPopup::submitBtn);
    table.Add("closeBtn", &FeedbackPopup::closeBtn);
    table.Add("storePageUrl", &FeedbackPopup::storePageUrl);
    table.Add("feedbackMailAddress", &FeedbackPopup::feedbackMailAddress);
}

}  // namespace game
