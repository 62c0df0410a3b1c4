/*
 * Checks which popup is on screen and what becomes of those it displaces. The fixture starts a
 * game in its constructor, and callbacks made by Note append a letter to one shared string, so
 * comparing that string shows which callbacks ran and in what order. Popups are counted as
 * children of a canvas's Panel_Popup, which also tells where one opened.
 */
#include "screens/popups/PopupController.h"
#include "screens/popups/PopupObjectPool.h"
#include "support/LobbyTest.h"

namespace {

class Popups : public LobbyTest {
protected:
    Popups() { Play(); }

    static PopupController& Controller() { return PopupController::Instance(); }
    static std::size_t OpenOn(std::string_view canvas)
    {
        return Playtest::ObjectAt(canvas).Child("Panel_Popup").Children().size();
    }
    std::function<void()> Note(char event)
    {
        return [this, event] { events += event; };
    }

    std::string events;
};

TEST_F(Popups, AMessageReplacesTheShownOneAndOnlyAToldActionOutlivesThat)
{
    Controller().CreateOneButtonNoTitlePopup("OK", Note('a'), "first");
    // This message is replaced just like the first, yet its action is kept: 'a' is dropped for
    // good, while 'b' still runs, ahead of 'c'.
    Controller().Tell("NotEnoughPoint", Note('b'));
    Controller().CreateOneButtonNoTitlePopup("OK", Note('c'), "third");
    EXPECT_EQ(OpenOn("#MainUI"), 1U);
    EXPECT_EQ(PopupText(), "third");
    EXPECT_EQ(events, "");

    Confirm();
    Controller().Tell("NotEnoughPoint");
    Confirm();
    EXPECT_EQ(events, "bc");
    EXPECT_EQ(OpenOn("#MainUI"), 0U);
    EXPECT_EQ(Controller().GetPopupObjectPool().PooledObjectCount(EPopup::OneButtonNoTitlePopup), 1);
}

TEST_F(Popups, AReplacedQuestionIsDeclinedEvenIfThatAsksAnother)
{
    const auto askAgain = [this] { Controller().Ask("UI_Ask_Title", Note('Y'), Note('b'), Note('S')); };
    // Replacing this question declines it, which runs askAgain and asks another. That one must
    // give way as well, so 'b' is noted and the quit question is the one left showing.
    Controller().Ask("UI_Ask_Title", Note('Y'), askAgain, Note('S'));
    Controller().Ask("UI_Ask_Quit", Note('y'), Note('n'), Note('s'));
    EXPECT_EQ(events, "b");
    EXPECT_EQ(PopupText(), Localised("UI_Ask_Quit"));

    driver->Wait(1);
    Answer(true);
    EXPECT_EQ(events, "bsy");
    EXPECT_EQ(OpenOn("#MainUI"), 0U);
}

TEST_F(Popups, TheBackKeyDeclinesAQuestionThatIsStillOpening)
{
    Controller().Ask("UI_Ask_Title", Note('y'), Note('n'), Note('s'));
    // No time passes between the question and the back key, so the third callback does not run and
    // 's' stays out of the result.
    driver->Back();
    driver->Wait(1);
    EXPECT_EQ(events, "n");
    EXPECT_EQ(PopupText(), "");
}

TEST_F(Popups, EachPressOfTheBackKeyClosesOnlyWhatIsOnTop)
{
    Tap(OPEN_SHOP);
    Controller().Ask("UI_Ask_Title", Note('y'), Note('n'));
    Controller().Tell("NotEnoughPoint", Note('m'));
    const auto back = [this] {
        driver->Wait(0.5F);
        driver->Back();
    };

    back();
    EXPECT_EQ(events, "m");
    back();
    EXPECT_EQ(events, "mn");
    EXPECT_TRUE(IsShown(CLOSE_SHOP));
    back();
    EXPECT_FALSE(IsShown(CLOSE_SHOP));
    EXPECT_EQ(PopupText(), "");
    back();
    EXPECT_EQ(PopupText(), Localised("UI_Ask_Quit"));
}

TEST_F(Popups, APopupGoesToTheCanvasThatCanBeSeen)
{
    StartRun();
    FinishRun();
    Controller().Tell("NotEnoughPoint");
    EXPECT_EQ(OpenOn("#InGameUI"), 1U);
    Confirm();

    driver->Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_OK");
    // A set GameStartFlag() must not keep the next popup off #MainUI.
    ASSERT_TRUE(GameController::Instance().GameStartFlag());
    Controller().Tell("NotEnoughPoint");
    EXPECT_EQ(OpenOn("#MainUI"), 1U);
    Confirm();

    GameController::Instance().ManageDragons();
    Controller().Tell("NotEnoughPoint");
    // With true as its last argument the question opens on Canvas_Upper, and the message on
    // #DragonUI stays open instead of being replaced.
    Controller().Ask("UI_Ask_Quit", {}, {}, {}, true);
    EXPECT_EQ(OpenOn("#DragonUI"), 1U);
    EXPECT_EQ(OpenOn("Canvas_Upper"), 1U);
}

} // namespace
