/*
 * Turns a locale name into a game language by normalising it and looking for a table prefix that
 * it starts with.
 */
#include "run/flow/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <string>

ELanguage LanguageOfLocale(std::string_view locale)
{
    struct Match {
        std::string_view prefix;
        ELanguage language;
    };
    using enum ELanguage;
    static constexpr auto MATCHES = std::to_array<Match>({{"ar_", Ara},
                                                          {"fr_", Fra},
                                                          {"de_", Ger},
                                                          {"id_", Ind},
                                                          {"it_", Ity},
                                                          {"ja_", Jpn},
                                                          {"ko_", Kor},
                                                          {"pt_", Por},
                                                          {"ru_", Rus},
                                                          {"es_", Spn},
                                                          {"th_", Thi},
                                                          {"tr_", Tur},
                                                          {"zh_Hans", Chn_Ga},
                                                          {"zh_CN", Chn_Ga},
                                                          {"zh_SG", Chn_Ga},
                                                          {"zh_Hant", Chn_Bu},
                                                          {"zh_TW", Chn_Bu},
                                                          {"zh_HK", Chn_Bu},
                                                          {"zh_MO", Chn_Bu}});

    // Cuts off an encoding or modifier, then adds an underscore so that a bare language still
    // meets its prefix: "es_ES.UTF-8" becomes "es_ES_" and "ko" becomes "ko_". Without a dot or an
    // at sign the whole name is kept.
    std::string name = std::string(locale.substr(0, locale.find_first_of(".@"))) + '_';
    std::ranges::replace(name, '-', '_');
    // The underscore in the prefixes keeps longer codes apart: "kok_" does not match "ko_". A
    // script wins over a region, so "zh-Hans-HK" becomes "zh_Hans_HK_" and gives Chn_Ga. The
    // comparison is case-sensitive.
    const auto* match = std::ranges::find_if(MATCHES, [&](const Match& each) { return name.starts_with(each.prefix); });
    return match == MATCHES.end() ? Eng : match->language;
}
