// Chinese theme names for Taiwan, Traditional script and Taiwanese wording.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "閨蜜生日派對",
    "閨蜜仙子",
    "閨蜜美人魚",
    "閨蜜逛街",
    "閨蜜龐克",
    // 5-9 kissing couples
    "雨中校園之吻",
    "晚餐約會之吻",
    "海灘之吻",
    "水中之吻",
    "王子與公主之吻",
    // 10-14 anime
    "動漫和服",
    "動漫仙子",
    "動漫校園",
    "動漫美人魚",
    "動漫搖滾巨星",
    // 15-19 couples
    "王子與公主情侶",
    "派對情侶",
    "逛街情侶",
    "海灘情侶",
    "辦公室情侶",
    // 20-24 girls 2
    "搖滾女孩",
    "春日女孩",
    "海灘女孩",
    "婚紗裝扮",
    "冬日女孩",
    // 25-28 girls 3
    "超級英雄女孩",
    "海盜女孩",
    "牛仔女孩",
    "軍裝女孩",
    // 29-32 girls
    "職場時尚",
    "仙子女孩",
    "公主換裝",
    "美人魚女孩",
    // 33-35 princesses
    "阿拉伯公主",
    "美洲原住民公主",
    "戰士公主",
    // 36-45 kids
    "小畫家",
    "小芭蕾舞者",
    "小王子",
    "玩耍的小女孩",
    "玩耍的小男孩",
    "兒童萬聖節",
    "小偵探",
    "小仙子",
    "小農夫",
    "小老師",
    // 46-50 animals
    "大象換裝",
    "猴子換裝",
    "小兔換裝",
    "松鼠換裝",
    "小熊換裝",
    // 51-55 pets
    "小貓換裝",
    "小狗換裝",
    "小馬換裝",
    "乳牛換裝",
    "熊貓換裝",
    // 56-60 teen pack
    "青春派對",
    "青春流行歌手",
    "青春校園時光",
    "青春春日",
    "青春冬日",
    // 61-62 Santa and the strawberry girl
    "聖誕老人",
    "草莓女孩",
    // 63-75 kissing couples
    "超級英雄之吻",
    "醫生與護士之吻",
    "戰士之吻",
    "埃及豔后之吻",
    "動漫長椅之吻",
    "動漫婚禮之吻",
    "動漫學生之吻",
    "鬥牛士之吻",
    "飛行員之吻",
    "辦公室之吻",
    "萬聖節之吻",
    "在他懷裡",
    "婚禮之吻",
    // 76-80
    "紅毯",
    "埃及豔后換裝",
    "仙子換裝",
    "印度新娘",
    "海灘一日",
    // 81-90 career girls
    "重機女孩",
    "工地女孩",
    "偵探女孩",
    "農場女孩",
    "算命師",
    "護理師",
    "女警",
    "秘書",
    "空服員",
    "女服務生",
    // 91-95 girl styles
    "派對女孩",
    "上班族女孩",
    "大學女生",
    "一起玩龐克！",
    "準新娘",
    // 96-100 Quillabee
    "奎拉比的聖誕節",
    "美人魚奎拉比",
    "奎拉比女王",
    "奎拉比的派對",
    "奎拉比泳池日",
    // 101-105 best-friends pack
    "冬日閨蜜",
    "閨蜜自拍",
    "閨蜜逛公園",
    "復古閨蜜",
    "閨蜜伴娘",
    // 106-111 weddings
    "美麗新娘",
    "仙子婚禮",
    "海灘婚禮",
    "石器時代婚禮",
    "印度婚禮",
    "中式婚禮",
});
static_assert(isCompleteThemeList(kNames));

}  // namespace

const ThemeNameList& themeNamesZhTw() { return kNames; }

}  // namespace frk::l10n
