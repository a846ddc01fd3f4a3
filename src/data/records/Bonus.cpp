/*
 * Finds a gift's texts and picture through the place of its type in FriendType::ALL, so reordering
 * that list also shifts the rows of GIFTS and the icon numbers.
 */
#include "data/records/Bonus.h"

#include "enums/FriendType.h"
#include "lang/Texts.h"

namespace skv {

namespace {

struct GiftTexts {
    int headline;
    int text;
};

// In the order of FriendType::ALL.
constexpr std::array<GiftTexts, FriendType::ALL.size()> GIFTS = {{
    {text::VisitorRichTitle, text::VisitorRichInfo},
    {text::VisitorCustomerTitle, text::VisitorCustomerInfo},
    {text::VisitorInventorTitle, text::VisitorInventorInfo},
    {text::VisitorMinerTitle, text::VisitorMinerInfo},
    {text::VisitorMechanicTitle, text::VisitorMechanicInfo},
    {text::VisitorMasterMechanicTitle, text::VisitorMasterMechanicInfo},
}};

// The index is empty for a type outside the list, so GIFTS is read only with a valid row.
GiftTexts textsOf(std::string_view type) {
    const auto index = indexOf(FriendType::ALL, type);
    return index ? GIFTS[*index] : GiftTexts{-1, -1};
}

}  // namespace

int Bonus::getHeadline() const {
    return textsOf(type).headline;
}

int Bonus::getText() const {
    return textsOf(type).text;
}

// Icons count from 1, the index from 0: the first type gives icon_neighbourgh_1.
std::string Bonus::getIcon() const {
    const auto index = indexOf(FriendType::ALL, type);
    return index ? concat("icon_neighbourgh_", *index + 1) : "";
}

}  // namespace skv
