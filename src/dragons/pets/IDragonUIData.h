#pragma once

#include <functional>
#include <string>

struct DragonProperty;

/// One entry of the dragon screen's carousel.
class IDragonUIData {
public:
    using Action = std::function<void()>;

    virtual ~IDragonUIData() = default;

    /// Null for an entry that is no dragon.
    virtual const DragonProperty* Property() const = 0;
    virtual double PricePoint() const = 0;
    virtual std::string PayWithPointButtonText() const = 0;
    /// Unset for an entry that is not for sale.
    virtual Action PayWithPointAction() = 0;

    /// Raised after the entry's saved data has changed.
    virtual const Action& OnUpdatedData() const = 0;
    virtual void SetOnUpdatedData(Action action) = 0;
};
