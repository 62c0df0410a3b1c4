#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "screens/popups/PopupBase.h"

/// Keeps the closed popups. Each kind is built from the template of its name.
class PopupObjectPool : public FrameWork::TemplateObjectPool<EPopup, PopupBase> {
public:
    PopupObjectPool() : TemplateObjectPool("UI/Popup") {}

protected:
    /// Loading again brings the texts that a popup fills for itself into the present language.
    void OnObjectCreated(FrameWork::IPoolable<EPopup>& popup) override { popup.Load(popup.Type()); }
};
