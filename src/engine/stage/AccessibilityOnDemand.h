#pragma once

namespace solvira {

/// Leaves the items' accessible interfaces unmade until a screen reader turns accessibility on.
///
/// The toolkit makes an item's interface as soon as the item's `Accessible` name or role is set, whether or not
/// anything listens: each new kind of item then costs a search of the accessibility plugins for every class it derives
/// from. While accessibility is off, the item gets a stand-in that declares itself invalid, so that the toolkit sends
/// no event for it; when a screen reader turns accessibility on, the stand-ins go, and every item is asked again and
/// answers in full. Idempotent.
void makeAccessibleInterfacesOnDemand();

}  // namespace solvira
