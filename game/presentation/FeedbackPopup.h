#pragma once
// FeedbackPopup: the rating popup. The player picks one to five stars; three or more send
// them to the game's store page, fewer (or none) open a feedback mail to the maker.
//
// It lives on the first child of a cloned template's root; its own first child is the panel
// that grows in when shown and shrinks away when closed, after which the whole clone is
// destroyed. The star, send and close buttons are wired in the first frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/scene/ContentHooks.h"

namespace game {

class FeedbackPopup : public engine::Component {
public:
    // The star buttons, first star first; each carries the Image that shows it lit or not.
    std::vector<engine::Ref<engine::Button>> stars;
    std::string starOn;
    std::string starOff;
    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Button> closeBtn;
    int selectedStars = 0;
    std::function<void()> onPopupClosed;

    // The outbound endpoints, set by the content.
    std::string storePageUrl;
    std::string feedbackMailAddress;

    void Start() override;

    void Show(std::function<void()> callback = {});
    void SelectStars(int count);
    void Submit();
    void ClosePopup();

    // The mail link of a poor rating: the address with its subject and body.
    std::string FeedbackMailLink() const;
    // Every byte but the unreserved letters, digits and "-._~" as %XX (spaces as %20).
    static std::string PercentEncode(std::string_view text);

    static void Fields(FieldTable<FeedbackPopup>& table);

private:
    // The panel that is animated, or nullptr (logged) when the popup has no child.
    engine::Transform* Panel() const;
    void DestroyClone();

    bool closing_ = false;  // one submit or close per popup
};

}  // namespace game
