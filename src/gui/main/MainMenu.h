#pragma once

#include "core/payroll/CycleState.h"

#include <QStyle>

#include <span>

// The main window's commands as data: the menu tree, the tool bar and the
// task links. Each names its command by the menu item it stands for, so one
// handler serves the item, its button and its link.
namespace MainMenu {

enum class TKind { Menu, Item, Separator };

// Which state an item follows besides the window's own rules.
using TStateFlag = bool TProcessingMenuState::*;

struct TMenuEntry {
    TKind Kind;
    const char* Name;   // "MnuOpen"; the command's name
    const char* Parent; // the menu holding it; nullptr for the menu bar
    const char* Caption;
    const char* Shortcut; // QKeySequence text, or nullptr
    int HelpContext;      // topic of the help pages, 0 for none
    bool NeedsFile;       // enabled only while a client file is open
    TStateFlag State;     // and only while this flag of the menu state is set
};

struct TToolButtonEntry {
    const char* Name; // "BtnOpen"
    const char* Label;
    const char* Hint;
    const char* Command; // the menu item it does the work of
    bool NeedsFile;
    TStateFlag State;
    bool GroupStart; // a separator goes before it
    QStyle::StandardPixmap Glyph;
};

struct TTaskLinkEntry {
    int Tag;
    const char* Caption;
    const char* Command; // the menu item it does the work of
    bool Guarded;        // acts only while that menu item is enabled
    int Column;          // 0 or 1
};

std::span<const TMenuEntry> Entries();
std::span<const TToolButtonEntry> ToolButtons();
std::span<const TTaskLinkEntry> TaskLinks();

// Names of items the window treats specially.
inline constexpr const char* RecentMenu = "MnuRecent";
inline constexpr const char* StylesMenu = "MnuStyles";
inline constexpr const char* TaxFormsMenu = "MnuTaxForms";
inline constexpr const char* TaxPaymentsMenu = "MnuTaxPayments";
inline constexpr const char* PayState = "MnuPayState";
inline constexpr const char* FormNJ927 = "MnuFormNJ927";
inline constexpr const char* FormNJW3 = "MnuFormNJW3";
inline constexpr const char* StylesLink = "LinkStyles";

} // namespace MainMenu
