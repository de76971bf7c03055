/*
 * Sends one skin command through control trees: each receiver gets it through its window when it
 * has one, else through its message method. BroadcastToForms collects the forms, first from the
 * application's components and then from the shared list of forms with a provider. DeliverToForm
 * then reaches the form, its control tree through BroadcastToChildren, and last a multi-document
 * parent's client window.
 */
#include "skin_manager/broadcast_win32.h"

#include "framework/application.h"
#include "paint/shared_slots.h"
#include "skin_manager/skin_command_win32.h"

namespace sundrel {

namespace {

// Through the control's window when it has one, else straight to its message method.
void Deliver(TControl* control, const TMessage& message) {
  // Windowless controls fail the cast; a windowed control whose handle is not yet allocated also
  // falls through to Perform.
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (windowed != nullptr && windowed->HandleAllocated()) {
    SendMessageW(windowed->Handle(), message.Msg, message.WParam, message.LParam);
    return;
  }
  // Perform takes a mutable message, so each receiver works on its own copy and the caller's
  // message stays unchanged.
  TMessage copy = message;
  control->Perform(copy);
}

// The order is the form itself, then its controls, then the client window when the form is a
// multi-document parent.
void DeliverToForm(TCustomForm* form, const TMessage& message) {
  Deliver(form, message);
  BroadcastToChildren(form, message);
  if (HWND client = MdiClientOf(form)) SendMessageW(client, message.Msg, message.WParam, message.LParam);
}

// A form without a window never counts as skinned here, so it still gets the command in the first
// pass.
bool AnswersSkinned(TCustomForm* form) {
  return form->HandleAllocated() && AskWindowTwice(form->Handle(), SMC_IS_SKINNED);
}

}  // namespace

bool IsMdiChild(TCustomForm* form) {
  return form->HandleAllocated() && (GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
}

HWND MdiClientOf(TCustomForm* form) {
  if (!form->HandleAllocated()) return nullptr;
  return FindWindowExW(form->Handle(), nullptr, L"MDIClient", nullptr);
}

void BroadcastToChildren(TWinControl* control, const TMessage& message) {
  for (int i = 0; i < control->ControlCount(); ++i) {
    TControl* child = control->Controls(i);
    // This stops the whole walk rather than skipping one child: the later children get nothing.
    if (child->IsDestroying()) return;
    auto* windowed = dynamic_cast<TWinControl*>(child);
    // An unskinned windowed child is not sent the message; the walk descends into its children
    // instead.
    if (windowed == nullptr || AskControl(windowed, SMC_IS_SKINNED)) {
      Deliver(child, message);
    } else {
      BroadcastToChildren(windowed, message);
    }
  }
}

void BroadcastToForms(int code, LPARAM lParam) {
  const TMessage message = SkinCommand(code, lParam);
  if (Application != nullptr) {
    // Walking from last to first while receivers may free components; the bound check skips an
    // index left past the shrunken end.
    for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
      if (i >= Application->ComponentCount()) continue;
      auto* form = dynamic_cast<TCustomForm*>(Application->Components(i));
      if (form == nullptr || form->IsDestroying() || form->IsLoading() || IsMdiChild(form)) continue;
      if (!AnswersSkinned(form)) DeliverToForm(form, message);
    }
  }
  const std::vector<TComponent*>& provided = Shared().FormsWithProvider;
  // The size is read afresh on each step, and this pass does not ask whether the form is skinned.
  for (size_t i = 0; i < provided.size(); ++i) {
    TComponent* entry = provided[i];
    auto* form = dynamic_cast<TCustomForm*>(entry);
    if (form == nullptr || form->IsDestroying()) continue;
    DeliverToForm(form, message);
  }
}

}  // namespace sundrel
