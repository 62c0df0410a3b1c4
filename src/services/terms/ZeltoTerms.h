#pragma once

#include "foundation/Prelude.h"

/// The consent screen of the first start: the terms of service, the privacy policy and night-time push messages.
class ZeltoTerms : public Component {
public:
    static constexpr std::string_view IS_READ_KEY = "zelto_term_is_read";
    static constexpr std::string_view DISABLE_NIGHT_PUSH_KEY = "zelto_term_disable_night_push";

    /// Tells whether night-time push messages were accepted.
    using OnTermsCompletedEvent = Event<bool>;

    struct Wiring {
        std::string serviceLinkUrl;
        std::string privateLinkUrl;
        Ref<Toggle> serviceTermToggle;
        Ref<Toggle> privateTermToggle;
        Ref<Toggle> nightTermToggle;
        Ref<Button> serviceLinkButton;
        Ref<Button> privateLinkButton;
        Ref<Button> allAgreeStartButton;
        Ref<Button> startButton;
        /// Covers the start button until both documents are agreed to.
        Ref<SceneObject> disabledStartButton;
        Ref<SceneObject> popupRoot;
        Ref<Text> popupText;
        Ref<Button> popupButton;
        Ref<Text> termNameText;
        Ref<Text> allAgreeAndStartText;
        Ref<Text> startText;
        Ref<Text> viewDetailText1;
        Ref<Text> viewDetailText2;
        Ref<Text> serviceTermText;
        Ref<Text> privateTermText;
        Ref<Text> nightTermText;
    };

    explicit ZeltoTerms(Wiring wiring) : _wiring(std::move(wiring)) {}

    OnTermsCompletedEvent onTermComplete;

    const Wiring& GetWiring() const { return _wiring; }

    static bool IsRead();
    static bool IsDisabledNightPush();

    /// Records the consent, announces it and hides the screen.
    void CompleteTerm();

private:
    void OnEnable() override;
    void OnDisable() override { RemoveHandlers(); }

    void AddHandlers();
    void RemoveHandlers() const;
    void FillLabels() const;
    void OnServiceTermChanged(bool agreed);
    void OnAllAgree();
    void ShowNotice(bool agreed, std::function<void()> onConfirm) const;
    void UpdateStartCover() const;

    Wiring _wiring;
};
