/*
 * Runs the lobby's carousel: a row of character models, sorted once, is laid over fixed slots, and
 * one offset says which model stands in which slot. Init records the slots and restores the saved
 * offset. An arrow changes the offset, starts a routine that eases the models to their new slots,
 * and saves the result. MainUI is told after each move whether to offer the shop button. Update
 * spins the selected model separately, writing the same rotation that a slide pulls back to the
 * slot's.
 */
#include "screens/lobby/CharacterChangeUI.h"

#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/utility/Helper.h"
#include "run/flow/GameController.h"
#include "run/flow/SceneLoader.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/lobby/MainUI.h"

namespace {

/// The centre slot, where the selected character stands.
constexpr int currentPosBaseIndexSet = GameFactor::LobbyBaseCharSlotIndexNum;
constexpr float SLIDE_SECONDS = 0.15F;
/// Whole turns for a drag across the screen.
constexpr float COUNT_FULLSCREEN_ROTATION = 4;
constexpr float DEGREES_PER_TURN = 360;

} // namespace

void CharacterChangeUI::Init(MainUI& mainUI)
{
    _mainUI = &mainUI;
    _outGameSelectionRoot = SceneLoader::Instance().SelectionRoot;
    Screens::OnClick(Object(), "Button_Right", [this] { MoveRight(true); });
    Screens::OnClick(Object(), "Button_Left", [this] { MoveLeft(true); });

    std::vector<CharacterInLobby*> models = Scene::FindAll<CharacterInLobby>();
    // The sorted position, not PosNum itself, becomes the model's index, so gaps in PosNum do no
    // harm. Models with equal numbers would land in no fixed order.
    std::ranges::sort(models, {}, &CharacterInLobby::PosNum);
    for (CharacterInLobby* model : models) {
        model->Init();
        _selectableCharacterList.emplace_back(model);
        _chaPosList.push_back(model->Object().Position());
        _chaRotationList.push_back(model->Object().Rotation());
    }

    // The offset must lead to an index inside the list, because the selected model is fetched with
    // at(), which throws otherwise.
    _currentIndexOffset = GameSaveLoadManager::Instance().SavedData.SavedCharacterShowIndexOffset;
    InitLobbyChar();
}

void CharacterChangeUI::ReInit()
{
    // Each model comes back in its unselected look, so InitLobbyChar has to follow to light the
    // selected one again.
    for (CharacterInLobby* model : _selectableCharacterList)
        model->ReInit();
    InitLobbyChar();
}

int CharacterChangeUI::SelectedIndex() const
{
    // A model's slot is its index plus the offset, solved here for the centre slot. If the centre
    // were slot 2, offset 0 would select model 2 and offset -1 model 3.
    return currentPosBaseIndexSet - _currentIndexOffset;
}

CharacterInLobby& CharacterChangeUI::GetCurrentSelectedCharacterInLobby() const
{
    return *_selectableCharacterList.at(static_cast<std::size_t>(SelectedIndex()));
}

CharacterInLobby* CharacterChangeUI::GetSpecificCharacterInLobby(ECharacter charSort) const
{
    const auto found = std::ranges::find(_selectableCharacterList, charSort, &CharacterInLobby::CharacterSort);
    return found == _selectableCharacterList.end() ? nullptr : found->Get();
}

void CharacterChangeUI::InitLobbyChar()
{
    PlaceModels(1);
    _mainUI->UpdateShopButtonAttachIntoCharacter(GetCurrentSelectedCharacterInLobby().LockFlag());
}

void CharacterChangeUI::HideCharacterSelectionRoot()
{
    _outGameSelectionRoot->SetActive(false);
}

void CharacterChangeUI::ShowCharacterSelectionRoot()
{
    _outGameSelectionRoot->SetActive(true);
}

void CharacterChangeUI::Slide(int step, bool controllByMainFlag)
{
    // A step past either end changes nothing and saves nothing, but the shop button below is still
    // refreshed.
    if (const int target = SelectedIndex() + step; target >= 0 && target < Count()) {
        _currentIndexOffset -= step;
        _movedFlag = true;
        // An earlier slide must end first, or two routines would move the models and the older one
        // would clear _movedFlag too soon.
        _slide.Stop();
        _slide = StartRoutine(RunSlide());

        GameController::Instance().UpdateAttackDamageText();
        GameController::Instance().UpdateAttackSpeedText();
        GameSaveLoadManager::Instance().SaveCharacterShowIndex(_currentIndexOffset);
    }
    _mainUI->UpdateShopButtonAttachIntoCharacter(controllByMainFlag && GetCurrentSelectedCharacterInLobby().LockFlag());
}

Routine CharacterChangeUI::RunSlide()
{
    // The ratio applies to the distance still left, so the models speed up towards the end. With
    // frames of 0.06 s the ratios are 0, 0.4 and 0.8, leaving 100%, 60% and 12% of the way; the
    // call after the loop closes the rest.
    for (float elapsed = 0; elapsed < SLIDE_SECONDS; co_await EndOfFrame()) {
        PlaceModels(elapsed / SLIDE_SECONDS);
        elapsed += Time::Delta();
    }
    PlaceModels(1);
    // MovedFlag stays true for two more frames after the models have landed.
    co_await EndOfFrame();
    co_await EndOfFrame();
    _movedFlag = false;
}

void CharacterChangeUI::PlaceModels(float ratio)
{
    int slotIndex = _currentIndexOffset;
    for (CharacterInLobby* model : _selectableCharacterList) {
        // The look follows the new offset at once, so it changes when a slide starts, not when it
        // arrives. A locked model in the centre ignores the call and stays dim.
        if (slotIndex == currentPosBaseIndexSet)
            model->ChangeToSelectState();
        else
            model->ChangeToNonSelectState();

        SceneObject& object = model->Object();
        object.SetActive(std::abs(slotIndex - currentPosBaseIndexSet) <= 1);
        // A model pushed past either end has no slot pose and stays where it was. With five
        // models, centre 2 and offset -1, model 0 gets slot -1 and is hidden, while models 2, 3
        // and 4 show.
        if (slotIndex >= 0 && slotIndex < Count()) {
            const auto slot = static_cast<std::size_t>(slotIndex);
            object.SetPosition(glm::mix(object.Position(), _chaPosList[slot], ratio));
            object.SetRotation(glm::slerp(object.Rotation(), _chaRotationList[slot], ratio));
        }
        ++slotIndex;
    }
}

/// Hiding the lobby ends the slide's routine wherever it stands.
void CharacterChangeUI::OnDisable()
{
    _rotatingFlag = false;
    if (std::exchange(_movedFlag, false) && _outGameSelectionRoot)
        PlaceModels(1);
}

void CharacterChangeUI::Update()
{
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        // Only a press that starts on a valid spot begins a spin. Before Init there is no selected
        // model, which the _mainUI test covers.
        _rotatingFlag = _mainUI && Generic::Helper::IsValidTouch(pointer);
        _previousX = pointer.x;
    } else if (!Input::PointerHeld()) {
        _rotatingFlag = false;
    } else if (_rotatingFlag) {
        SpinSelected(pointer.x);
    }
}

void CharacterChangeUI::SpinSelected(float pointerX)
{
    const CharacterInLobby& selected = GetCurrentSelectedCharacterInLobby();
    if (selected.LockFlag())
        return;
    // On a screen 1080 wide, a drag of 270 to the right gives -0.25, times 4 turns of 360 degrees:
    // one full turn of -360. The exchange stores the new pointer position, so each frame adds only
    // its own movement.
    const float screens = (std::exchange(_previousX, pointerX) - pointerX) / Screen::Size().x;
    const Quat turn = AngleAxis(screens * COUNT_FULLSCREEN_ROTATION * DEGREES_PER_TURN, UP);
    // Normalising keeps rounding errors from building up over many small turns.
    selected.Object().SetLocalRotation(glm::normalize(turn * selected.Object().LocalRotation()));
}
