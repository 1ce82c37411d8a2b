// The treasury popup, made from the order forms' records: the nine forms in
// their groups, then the batches, each caption as the menu has always had it.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MainMenu, TreasuryPopupFromTheOrderForms) {
    const auto menu = shell::mainMenu();
    ASSERT_GE(menu.size(), 2u);
    const ui::MenuPopup& treasury = menu[1];
    EXPECT_EQ(treasury.caption, "&Трезор");
    std::vector<std::string> captions;
    for (const ui::MenuItem& item : treasury.items) {
        captions.push_back(item.caption);
        EXPECT_EQ(item.caption.empty(), !item.action) << item.caption;  // separators alone do nothing
    }
    const std::vector<std::string> expected = {
        "Образец (&60)", "Образец (&70)", "Образец (&73)", "Образец (&80)", "",
        "Образец (&76)", "",
        "Образец (&90)", "Образец (&91)", "Образец (&93)", "Образец (&94)", "",
        "Увоз на плата", "Креирање на фајл", "",
        "&Извештај",
    };
    EXPECT_EQ(captions, expected);
}

}  // namespace
