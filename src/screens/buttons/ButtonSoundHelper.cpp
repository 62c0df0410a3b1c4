/*
 * Binds itself to the widget's click on waking and looks the key up at each click, so a key
 * changed later still takes effect.
 */
#include "screens/buttons/ButtonSoundHelper.h"

#include "engine/ui/Widget.h"
#include "foundation/sound/SoundController.h"
#include "foundation/tables/EffectSoundTable.h"

void ButtonSoundHelper::Awake()
{
    Object().Get<Widget>().OnClick.Bind([this] { PlaySound(); });
}

void ButtonSoundHelper::PlaySound() const
{
    // Having no key is allowed and stays silent; a key that the table lacks is logged with the
    // object's name.
    if (!ButtonSoundKey)
        return;
    if (EffectSoundTable::Get(*ButtonSoundKey))
        FrameWork::SoundController::Instance().PlaySoundEffect(*ButtonSoundKey, false);
    else
        Log::Error("{0}의 사운드이펙트 키가 잘못되었습니. {1}은 올바른 키값이 아닙니다.", Object().Name(),
                   *ButtonSoundKey);
}
