#pragma once

// The numbers the window and its pages pass each other for steps, setting tabs, Installation sections
// and the unit a combo box shows.

namespace Step {
enum : int {
    ProductSelection = 1,
    DipSwitch = 2,
    Setting = 3,
    Validation = 4,
};
} // namespace Step

// The main stack's pages, in the order of the window's form: the start page, then one page a step.
namespace StepPage {
enum : int {
    Start = 0,
    ProductSelection = Step::ProductSelection,
    DipSwitch = Step::DipSwitch,
    Setting = Step::Setting,
    Validation = Step::Validation,
};
} // namespace StepPage

namespace SettingTab {
enum : int {
    Function = 0,
    User = 1,
    Service = 2,
    Installation = 3,
};
constexpr int count = 4;
} // namespace SettingTab

enum class InstallationSection {
    SystemSetting,
    Cool,
    Heat,
    Auto,
    DomesticHotWater,
};

// What a combo box's numbers are: plain, temperatures ("°C" or "°F") or temperature differences ("K").
namespace UnitType {
enum : int {
    None = 0,
    Temperature = 1,
    Kelvin = 2,
};
} // namespace UnitType
