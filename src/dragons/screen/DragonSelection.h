#pragma once

#include "foundation/InvalidDefine.h"
#include "foundation/Prelude.h"

#include <span>

class DragonFruitObject;
class DragonObject;
class DragonObjectBase;
class IDragonUIData;

/// The dragon screen's carousel. It shows one entry at a time to its own camera: each dragon in turn, then the fruit.
class DragonSelection : public Component {
public:
    /// Where the dragons come from.
    class IDragonContainer {
    public:
        virtual ~IDragonContainer() = default;

        virtual std::span<const Ref<DragonObject>> Enumerator() const = 0;
        virtual int Count() const = 0;
        /// Null when there is no such dragon.
        virtual DragonObject* GetDragonWithOrder(int order) const = 0;
        virtual DragonObject* GetDragonWithDBIndex(int dragonDBIndex) const = 0;
    };

    using SelectedAction = std::function<void(IDragonUIData& entry)>;

    struct Wiring {
        /// At least one slot; dragons for which there is none share the last.
        std::vector<Ref<SceneObject>> dragonTransList;
        Ref<DragonFruitObject> dragonFruitObj;
    };

    explicit DragonSelection(Wiring wiring);

    /// The container must outlive the carousel.
    void Initialize(const IDragonContainer& dragonContainer, SelectedAction onSelected);
    void SetOnSelected(SelectedAction onSelected) { _onSelected = std::move(onSelected); }

    /// Takes the dragons over and selects the first entry.
    void Show();
    /// Lets go of the dragons, for the lobby to place.
    void Hide();
    /// Neither wraps around.
    void Next();
    void Prev();

    /// `InvalidDefine::InvalidOrder` and null while the carousel is hidden.
    int CurrentDragonOrder() const { return _currentDragonOrder; }
    DragonObjectBase* CurrentDragonObject() const;

    void Awake() override;

private:
    void Select(int order);

    std::vector<Ref<SceneObject>> _dragonTransList;
    Ref<DragonFruitObject> _dragonFruitObj;
    const IDragonContainer* _dragonContainer = nullptr;
    SelectedAction _onSelected;
    Ref<SceneObject> _dragonCamera;
    int _currentDragonOrder = InvalidDefine::InvalidOrder;
};
