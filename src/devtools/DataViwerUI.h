#pragma once

#include "foundation/Prelude.h"

/// The developer build's overlay of live values: a line for each getter that the game has registered.
class DataViwerUI : public Component {
public:
    using TextGetter = std::function<std::string()>;

    explicit DataViwerUI(Text& contentText);

    /// The getter is called every frame while the overlay shows, until `Clear`.
    static void AddTextFunc(TextGetter getText);
    static void Clear();

private:
    void Update() override;

    Ref<Text> _contentText;
};
