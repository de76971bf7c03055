/*
 * Finds a form's provider link by asking its window with SMC_GET_PROVIDER; no window, or an answer
 * that is no link, gives none.
 */
#include "skin_manager/form_provider_link_win32.h"

#include "skin_manager/skin_command_win32.h"

namespace sundrel {

TacFormProviderLink* FormProviderLink(TCustomForm* form) {
  if (!form->HandleAllocated()) return nullptr;
  auto* provider = reinterpret_cast<TComponent*>(SendSkinCommand(form->Handle(), SMC_GET_PROVIDER));
  return dynamic_cast<TacFormProviderLink*>(provider);
}

}  // namespace sundrel
