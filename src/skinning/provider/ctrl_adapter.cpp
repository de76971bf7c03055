/*
 * Gives skin data to the controls of a form that are not skinned themselves. TacCtrlAdapter walks
 * the form's control tree depth first, and each child not being destroyed goes through Adapt.
 * Adapt makes labels transparent in the manager's font colour. For a windowed control of an
 * adaptable kind with a registered factory, it keeps a TacAdapterItem holding the skin data and
 * the handler that factory made. Registrations sit in one static list, searched from the newest
 * entry back. The walking_ flag keeps a walk from starting inside another and is cleared again
 * when a walk throws.
 */
#include "skinning/provider/ctrl_adapter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "controls/skin_utilities.h"
#include "framework/button.h"
#include "framework/edit.h"
#include "framework/label.h"
#include "framework/panel.h"
#include "framework/registrations.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

namespace {

struct AdapterRegistration {
  std::string className;
  std::string section;
  TAdapterHandlerFactory factory;
};

// A function-local static, so the list exists on first use, whatever order other static objects
// register in.
TRegistrations<AdapterRegistration>& AdapterRegistrations() {
  static TRegistrations<AdapterRegistration> registrations;
  return registrations;
}

// The registration for the class (a copy: the factory may register meanwhile); without one, the
// section a control of another family is given and no factory.
AdapterRegistration RegistrationFor(const std::string& className) {
  const auto& registrations = AdapterRegistrations().Entries();
  // The search runs from the back: with two registrations for one class, the later one is found.
  const auto found = std::find_if(registrations.rbegin(), registrations.rend(),
                                  [&](const auto& entry) { return entry->className == className; });
  // A class with no registration gets the "EDIT" section and an empty factory, so Adapt leaves a
  // control without an item untouched.
  return found != registrations.rend() ? **found : AdapterRegistration{className, "EDIT", {}};
}

// Controls of other component families that are known to take skin data.
constexpr std::array<std::string_view, 13> kAdaptedClassNames = {"TDBCtrlPanel",
                                                                 "TSynEdit",
                                                                 "TSynMemo",
                                                                 "TDBSynEdit",
                                                                 "TVirtualStringTree",
                                                                 "TVirtualStringTreeDB",
                                                                 "TVirtualDrawTree",
                                                                 "TEasyListview",
                                                                 "TRichView",
                                                                 "TDBRichViewEdit",
                                                                 "TRichViewEdit",
                                                                 "TVirtualExplorerTreeview",
                                                                 "TVirtualExplorerListview"};

// Framework panels, buttons and edits pass, subclasses included through dynamic_cast; any other
// class passes only when its name is in the list.
bool IsAdaptable(TWinControl& control) {
  if (dynamic_cast<TPanel*>(&control) != nullptr || dynamic_cast<TButton*>(&control) != nullptr ||
      dynamic_cast<TEdit*>(&control) != nullptr) {
    return true;
  }
  // The whole class name is compared, so a subclass of a listed class under another name does not
  // match.
  const std::string name = control.ClassName();
  return std::find(kAdaptedClassNames.begin(), kAdaptedClassNames.end(), name) != kAdaptedClassNames.end();
}

}  // namespace

// Adds to the static list; releasing the returned token removes just this entry.
TRemovalToken RegisterAdapterHandler(std::string className, std::string section, TAdapterHandlerFactory factory) {
  return AdapterRegistrations().Add(AdapterRegistration{std::move(className), std::move(section), std::move(factory)});
}

TacAdapterItem::TacAdapterItem(TWinControl& control) : control_(control), skinData_(&control, true) {}

// Section and indexes are renewed on every call, but the handler is made only once, so a later
// factory is ignored. A factory that answers nullptr leaves handler_ empty, and the next Adapt
// asks again.
void TacAdapterItem::Adapt(const std::string& section, const TAdapterHandlerFactory& factory) {
  skinData_.SetSkinSection(section);
  skinData_.UpdateIndexes();
  if (!handler_ && factory) handler_ = factory(control_, skinData_);
}

TacCtrlAdapter::TacCtrlAdapter(TWinControl& form, const TAddItemEvent& onSkinItem)
    : form_(form), onSkinItem_(onSkinItem) {}

TacCtrlAdapter::~TacCtrlAdapter() = default;

// The catch clears the flag before rethrowing, so a failed walk does not block every later one.
void TacCtrlAdapter::AdaptAll() {
  if (walking_) return;
  walking_ = true;
  try {
    Walk(form_);
  } catch (...) {
    walking_ = false;
    throw;
  }
  walking_ = false;
}

void TacCtrlAdapter::AdaptControl(TControl* control) {
  // A null control is ignored, and so is a call during a walk. Otherwise the control is adapted
  // first, then everything it holds.
  if (control == nullptr || walking_) return;
  walking_ = true;
  try {
    Adapt(*control);
    if (auto* container = dynamic_cast<TWinControl*>(control)) Walk(*container);
  } catch (...) {
    walking_ = false;
    throw;
  }
  walking_ = false;
}

void TacCtrlAdapter::RemoveAll() {
  // Destroys every item together with its handler and skin data; Count becomes 0.
  items_.clear();
}

void TacCtrlAdapter::Walk(TWinControl& container) {
  // ControlCount is read again on every pass. A child being destroyed is skipped along with
  // everything it holds.
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl* child = container.Controls(i);
    if (child->IsDestroying()) continue;
    Adapt(*child);
    if (auto* inner = dynamic_cast<TWinControl*>(child)) Walk(*inner);
  }
}

// A linear search by identity: the item whose control is this very object.
TacAdapterItem* TacCtrlAdapter::ItemOf(const TControl& control) {
  for (const auto& item : items_) {
    if (&item->Control() == &control) return item.get();
  }
  return nullptr;
}

void TacCtrlAdapter::Adapt(TControl& control) {
  TacAdapterItem* item = ItemOf(control);
  // A skinned control answers for itself; so does one adapted before, through its own data.
  if (item == nullptr && AskControl(&control, SMC_IS_SKINNED)) return;
  // Labels keep no item and are handled again on every walk. A global font colour of clFuchsia
  // leaves the label's font colour unchanged.
  if (auto* label = dynamic_cast<TCustomLabel*>(&control)) {
    const TsSkinManager* manager = DefaultManager();
    label->SetTransparent(true);
    if (manager != nullptr && manager->GetGlobalFontColor() != clFuchsia) {
      label->Font().SetColor(manager->GetGlobalFontColor());
    }
    return;
  }
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  // Only windowed controls that have a parent and are of an adaptable kind go on.
  if (windowed == nullptr || windowed->Parent() == nullptr || !IsAdaptable(*windowed)) return;
  const AdapterRegistration registration = RegistrationFor(windowed->ClassName());
  bool allowed = true;
  std::string section = registration.section;
  // The event is asked even for a control adapted before; it can veto the control or replace the
  // section for this pass.
  if (onSkinItem_) onSkinItem_(&control, allowed, section);
  if (!allowed) return;
  if (item == nullptr) {
    // Without a handler nothing would paint the data: the control stays as it is.
    if (!registration.factory) return;
    items_.push_back(std::make_unique<TacAdapterItem>(*windowed));
    item = items_.back().get();
  }
  // For a control already adapted, only the section and indexes change; its first handler stays.
  item->Adapt(section, registration.factory);
}

}  // namespace sundrel
