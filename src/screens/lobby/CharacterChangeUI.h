#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

class CharacterInLobby;
class MainUI;

/// The lobby's carousel. Its arrows slide the row of characters past the centre slot, where the selected one stands;
/// a drag over free space spins that one.
class CharacterChangeUI : public Component {
public:
    /// The places where the models stand now become the slots.
    void Init(MainUI& mainUI);
    /// Has every model read a replaced save. The selection stays.
    void ReInit();

    /// A slide is under way.
    bool MovedFlag() const { return _movedFlag; }
    /// Selects the previous or the next character. The lobby's own arrows pass true, which offers the shop beside a
    /// locked character.
    void MoveLeft(bool controllByMainFlag) { Slide(-1, controllByMainFlag); }
    void MoveRight(bool controllByMainFlag) { Slide(1, controllByMainFlag); }

    CharacterInLobby& GetCurrentSelectedCharacterInLobby() const;
    /// In carousel order.
    const std::vector<Ref<CharacterInLobby>>& GetAllCharacterInLobby() const { return _selectableCharacterList; }
    /// Null for a character that has no model.
    CharacterInLobby* GetSpecificCharacterInLobby(ECharacter charSort) const;

    /// Puts every model into its slot at once.
    void InitLobbyChar();
    void HideCharacterSelectionRoot();
    void ShowCharacterSelectionRoot();

private:
    void Update() override;
    void OnDisable() override;

    int Count() const { return static_cast<int>(_selectableCharacterList.size()); }
    int SelectedIndex() const;
    void Slide(int step, bool controllByMainFlag);
    Routine RunSlide();
    /// Gives every model its look, and moves it that much of the way to its slot.
    void PlaceModels(float ratio);
    void SpinSelected(float pointerX);

    MainUI* _mainUI = nullptr;
    std::vector<Ref<CharacterInLobby>> _selectableCharacterList;
    /// The pose of each slot.
    std::vector<Vec3> _chaPosList;
    std::vector<Quat> _chaRotationList;
    Ref<SceneObject> _outGameSelectionRoot;
    /// Added to a model's index, it gives its slot.
    int _currentIndexOffset = 0;
    RoutineHandle _slide;
    bool _movedFlag = false;
    bool _rotatingFlag = false;
    float _previousX = 0;
};
