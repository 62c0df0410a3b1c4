#pragma once

#include "foundation/Prelude.h"

struct CharacterTable;

/// The cell at the end of a gun list that offers the character to which the chain leads on.
class CharacterSelectUI : public Component {
public:
    enum class EStatus { None = -1, Buyable, Disable, Owned, Count };

    EStatus Status = EStatus::None;

    void Init(const CharacterTable& characterTable, std::function<void()> onClick);
    double Cost() const;

    void UpdateWithGameSaveData();
    void MakeOwned() { SetStatus(EStatus::Owned); }
    void MakeBuyable() { SetStatus(EStatus::Buyable); }
    void MakeDisable() { SetStatus(EStatus::Disable); }

private:
    void SetStatus(EStatus status);

    const CharacterTable* _characterTable = nullptr;
    Ref<SceneObject> _unlockPointMark;
};
