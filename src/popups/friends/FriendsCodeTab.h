#pragma once

#include "popups/friends/FriendsTab.h"

namespace skv {

class InputTextField;

// Shows the player's own friend code, and asks the owner of a typed one to be friends.
class FriendsCodeTab final : public FriendsTab {
public:
    static constexpr int INPUT_FONT_SIZE = 40;
    // Where the input belongs, in stage pixels: over the code's slot, counted from the screen's foot.
    static Box inputArea(const IContext& context);

    // The input is the window's.
    FriendsCodeTab(IContext& context, InputTextField& input);

    void setFriendCode(const std::string& code, const FriendIds& sentIds);
    void setFocus(bool focus) override;

private:
    void onSlotTouch(TouchEvent& event);
    void onAdd();
    void onFound(const FriendIds& ids);
    void warn(int textId);
    void onConfirm();

    Ref<InputTextField> _codeInputField;
    Ref<StyledTextField> _ownCode;
    // Of the last look-up.
    std::string _typedCode;
    FriendIds _sentIds;
};

}  // namespace skv
