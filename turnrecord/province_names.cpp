#include "province_names.h"

#include "turn_record.h"

namespace {

// Shift-JIS bytes; the comment gives each field as text.
// Each field is exactly ProvinceNameBytes bytes: a longer literal does not compile, and a
// shorter one fails the check below.
constexpr char ProvinceNames[ProvinceCount][ProvinceNameBytes + 1] = {
    "\x96\x6B\x97\xA4\x89\x9C",  //  0 北陸奥
    "\x92\x86\x97\xA4\x89\x9C",  //  1 中陸奥
    "\x93\xEC\x97\xA4\x89\x9C",  //  2 南陸奥
    "\x96\x6B\x8F\x6F\x89\x48",  //  3 北出羽
    "\x93\xEC\x8F\x6F\x89\x48",  //  4 南出羽
    "  "
    "\x8F\xED\x97\xA4",  //  5   常陸
    "  "
    "\x89\xBA\x91\x8D",  //  6   下総
    "  "
    "\x8F\xE3\x91\x8D",  //  7   上総
    "  "
    "\x88\xC0\x96\x5B",  //  8   安房
    "  "
    "\x89\xBA\x96\xEC",  //  9   下野
    "  "
    "\x8F\xE3\x96\xEC",  // 10   上野
    "  "
    "\x95\x90\x91\xA0",  // 11   武蔵
    "  "
    "\x91\x8A\x96\xCD",  // 12   相模
    "  "
    "\x88\xC9\x93\xA4",  // 13   伊豆
    "  "
    "\x8F\x78\x89\xCD",  // 14   駿河
    "  "
    "\x89\x93\x8D\x5D",  // 15   遠江
    "  "
    "\x8E\x4F\x89\xCD",  // 16   三河
    "  "
    "\x94\xF6\x92\xA3",  // 17   尾張
    "  "
    "\x94\xFC\x94\x5A",  // 18   美濃
    "  "
    "\x88\xC9\x90\xA8",  // 19   伊勢
    "  "
    "\x8D\x62\x94\xE3",          // 20   甲斐
    "\x96\x6B\x90\x4D\x94\x5A",  // 21 北信濃
    "\x93\xEC\x90\x4D\x94\x5A",  // 22 南信濃
    "  "
    "\x94\xF2\x91\xCB",  // 23   飛騨
    "  "
    "\x89\x7A\x8C\xE3",  // 24   越後
    "  "
    "\x89\x7A\x92\x86",  // 25   越中
    "  "
    "\x94\x5C\x93\x6F",  // 26   能登
    "  "
    "\x89\xC1\x89\xEA",  // 27   加賀
    "  "
    "\x89\x7A\x91\x4F",  // 28   越前
    "  "
    "\x8E\xE1\x8B\xB7",          // 29   若狭
    "\x96\x6B\x8B\xDF\x8D\x5D",  // 30 北近江
    "\x93\xEC\x8B\xDF\x8D\x5D",  // 31 南近江
    "  "
    "\x88\xC9\x89\xEA",  // 32   伊賀
    "  "
    "\x8E\x52\x8F\xE9",  // 33   山城
    "  "
    "\x92\x4F\x94\x67",  // 34   丹波
    "  "
    "\x90\xDB\x92\xC3",  // 35   摂津
    "  "
    "\x89\xCD\x93\xE0",  // 36   河内
    "  "
    "\x98\x61\x90\xF2",  // 37   和泉
    "  "
    "\x91\xE5\x98\x61",  // 38   大和
    "  "
    "\x8B\x49\x88\xC9",  // 39   紀伊
    "  "
    "\x92\x4F\x8C\xE3",  // 40   丹後
    "  "
    "\x92\x41\x94\x6E",  // 41   但馬
    "  "
    "\x88\xF6\x94\xA6",  // 42   因幡
    "  "
    "\x94\x8C\xE3\xCB",  // 43   伯耆
    "  "
    "\x8F\x6F\x89\x5F",  // 44   出雲
    "  "
    "\x90\xCE\x8C\xA9",  // 45   石見
    "  "
    "\x94\x64\x96\x81",  // 46   播磨
    "  "
    "\x94\xFC\x8D\xEC",  // 47   美作
    "  "
    "\x94\xF5\x91\x4F",  // 48   備前
    "  "
    "\x94\xF5\x92\x86",  // 49   備中
    "  "
    "\x94\xF5\x8C\xE3",  // 50   備後
    "  "
    "\x88\xC0\x8C\x7C",  // 51   安芸
    "  "
    "\x8E\xFC\x96\x68",  // 52   周防
    "  "
    "\x92\xB7\x96\xE5",  // 53   長門
    "  "
    "\x88\xA2\x94\x67",  // 54   阿波
    "  "
    "\x8E\x5D\x8A\xF2",  // 55   讃岐
    "  "
    "\x88\xC9\x97\x5C",  // 56   伊予
    "  "
    "\x93\x79\x8D\xB2",  // 57   土佐
    "  "
    "\x96\x4C\x91\x4F",  // 58   豊前
    "  "
    "\x96\x4C\x8C\xE3",  // 59   豊後
    "  "
    "\x92\x7D\x91\x4F",  // 60   筑前
    "  "
    "\x92\x7D\x8C\xE3",  // 61   筑後
    "  "
    "\x94\xEC\x91\x4F",  // 62   肥前
    "  "
    "\x94\xEC\x8C\xE3",  // 63   肥後
    "  "
    "\x93\xFA\x8C\xFC",  // 64   日向
    "  "
    "\x91\xE5\x8B\xF7",  // 65   大隅
    "  "
    "\x8E\x46\x96\x80",  // 66   薩摩
};

constexpr bool EveryFieldIsFull() {
    for (const auto& field : ProvinceNames) {
        for (std::size_t i = 0; i < ProvinceNameBytes; ++i) {
            if (field[i] == '\0') return false;
        }
    }
    return true;
}
static_assert(EveryFieldIsFull(), "a province name field is shorter than its width");

}  // namespace

namespace {

constexpr std::string_view ProvinceEnglishNames[ProvinceCount] = {
    "Kita-Mutsu",
    "Naka-Mutsu",
    "Minami-Mutsu",
    "Kita-Dewa",
    "Minami-Dewa",
    "Hitachi",
    "Shimosa",
    "Kazusa",
    "Awa (Chiba)",
    "Shimotsuke",
    "Kozuke",
    "Musashi",
    "Sagami",
    "Izu",
    "Suruga",
    "Totomi",
    "Mikawa",
    "Owari",
    "Mino",
    "Ise",
    "Kai",
    "Kita-Shinano",
    "Minami-Shinano",
    "Hida",
    "Echigo",
    "Etchu",
    "Noto",
    "Kaga",
    "Echizen",
    "Wakasa",
    "Kita-Omi",
    "Minami-Omi",
    "Iga",
    "Yamashiro",
    "Tanba",
    "Settsu",
    "Kawachi",
    "Izumi",
    "Yamato",
    "Kii",
    "Tango",
    "Tajima",
    "Inaba",
    "Hoki",
    "Izumo",
    "Iwami",
    "Harima",
    "Mimasaka",
    "Bizen",
    "Bitchu",
    "Bingo",
    "Aki",
    "Suo",
    "Nagato",
    "Awa (Tokushima)",
    "Sanuki",
    "Iyo",
    "Tosa",
    "Buzen",
    "Bungo",
    "Chikuzen",
    "Chikugo",
    "Hizen",
    "Higo",
    "Hyuga",
    "Osumi",
    "Satsuma",
};

}  // namespace

std::string_view ProvinceEnglishName(std::uint8_t province) {
    return ProvinceEnglishNames[province];
}

std::string_view ProvinceName(std::uint8_t province) {
    return {ProvinceNames[province], ProvinceNameBytes};
}
