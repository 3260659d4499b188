// Chinese theme names for mainland China, Simplified script.
// Index for index with catalogue::themeIds(); keep one name per line so a shifted entry shows.

#include "shell/data/theme_name_lists.h"

namespace frk::l10n {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    // 0-4 best friends
    "闺蜜生日派对",
    "闺蜜仙子",
    "闺蜜美人鱼",
    "闺蜜逛街",
    "闺蜜朋克",
    // 5-9 kissing couples
    "雨中校园之吻",
    "晚餐约会之吻",
    "海滩之吻",
    "水下之吻",
    "王子与公主之吻",
    // 10-14 anime
    "动漫和服",
    "动漫仙子",
    "动漫校园",
    "动漫美人鱼",
    "动漫摇滚明星",
    // 15-19 couples
    "王子与公主情侣",
    "派对情侣",
    "逛街情侣",
    "海滩情侣",
    "办公室情侣",
    // 20-24 girls 2
    "摇滚女孩",
    "春日女孩",
    "海滩女孩",
    "婚纱装扮",
    "冬日女孩",
    // 25-28 girls 3
    "超级英雄女孩",
    "海盗女孩",
    "牛仔女孩",
    "军装女孩",
    // 29-32 girls
    "职场时尚",
    "仙子女孩",
    "公主换装",
    "美人鱼女孩",
    // 33-35 princesses
    "阿拉伯公主",
    "美洲原住民公主",
    "战士公主",
    // 36-45 kids
    "小画家",
    "小芭蕾舞者",
    "小王子",
    "玩耍的小女孩",
    "玩耍的小男孩",
    "儿童万圣节",
    "小侦探",
    "小仙子",
    "小农夫",
    "小老师",
    // 46-50 animals
    "大象换装",
    "猴子换装",
    "小兔换装",
    "松鼠换装",
    "小熊换装",
    // 51-55 pets
    "小猫换装",
    "小狗换装",
    "小马换装",
    "奶牛换装",
    "熊猫换装",
    // 56-60 teen pack
    "青春派对",
    "青春流行歌星",
    "青春校园时光",
    "青春春日",
    "青春冬日",
    // 61-62 Santa and the strawberry girl
    "圣诞老人",
    "草莓女孩",
    // 63-75 kissing couples
    "超级英雄之吻",
    "医生与护士之吻",
    "战士之吻",
    "埃及艳后之吻",
    "动漫长椅之吻",
    "动漫婚礼之吻",
    "动漫学生之吻",
    "斗牛士之吻",
    "飞行员之吻",
    "办公室之吻",
    "万圣节之吻",
    "在他怀里",
    "婚礼之吻",
    // 76-80
    "红毯",
    "埃及艳后换装",
    "仙子换装",
    "印度新娘",
    "海滩一日",
    // 81-90 career girls
    "摩托女孩",
    "工地女孩",
    "侦探女孩",
    "农场女孩",
    "占卜师",
    "护士",
    "女警",
    "秘书",
    "空姐",
    "女服务员",
    // 91-95 girl styles
    "派对女孩",
    "白领女孩",
    "大学女生",
    "一起玩朋克！",
    "准新娘",
    // 96-100 Quillabee
    "奎拉比的圣诞节",
    "美人鱼奎拉比",
    "奎拉比女王",
    "奎拉比的派对",
    "奎拉比泳池日",
    // 101-105 best-friends pack
    "冬日闺蜜",
    "闺蜜自拍",
    "闺蜜逛公园",
    "复古闺蜜",
    "闺蜜伴娘",
    // 106-111 weddings
    "美丽新娘",
    "仙子婚礼",
    "海滩婚礼",
    "石器时代婚礼",
    "印度婚礼",
    "中式婚礼",
});
static_assert(isCompleteThemeList(kNames));

}  // namespace

const ThemeNameList& themeNamesZhCn() { return kNames; }

}  // namespace frk::l10n
