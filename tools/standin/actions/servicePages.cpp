// The terms of service and the privacy policy, as pages and as the agreement versions that the client compares
// with what the player accepted.

#include "standin/registry.hpp"

namespace ost::standin::actions {
namespace {

// The pages in each language that the client's settings name: English under the plain paths.
struct ServicePage {
    // The full request path, leading slash included, under which the page is registered. The
    // language is part of it: the Chinese terms are at /site/notice/zh-cn/terms_of_service.html,
    // the English ones at the same path without the zh-cn folder.
    const char* path;
    // The whole HTML document as UTF-8 text, matching the charset that both its own meta tag and
    // the registered content type declare.
    const char* body;
};

// One row for each document in each language, so a new language takes two rows here and no other
// code in this file. The bodies are raw strings: their quotes and line breaks reach the page as
// written, and the sequence of a closing parenthesis and a double quote would end the text early.
constexpr ServicePage kPages[] = {
    {"/site/notice/terms_of_service.html", R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Terms of Service</title></head>
<body>
<h1>Terms of Service</h1>
<p>These terms govern your use of the game and its services. By creating an account you accept them.</p>
<p>Your account is yours alone: keep its password to yourself. Accounts that cheat, trade for money or harass other
players may be suspended.</p>
<p>Virtual items have no value outside the game and cannot be exchanged for money.</p>
<p>We may change the game and these terms; we will tell you of important changes in the game.</p>
</body></html>
)"},
    {"/site/notice/privacy_policy.html", R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Privacy Policy</title></head>
<body>
<h1>Privacy Policy</h1>
<p>We keep what the game needs to run your account: your account name, a digest of your password, your device's
id, and the progress of your roles.</p>
<p>Error reports and milestone events help us mend faults; they hold no password.</p>
<p>You may delete your account in the game's user centre at any time; it is removed after a protection period.</p>
</body></html>
)"},
    {"/site/notice/zh-cn/terms_of_service.html", R"(<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>服务条款</title></head>
<body>
<h1>服务条款</h1>
<p>本条款约束您对游戏及其服务的使用。创建账号即表示您接受本条款。</p>
<p>账号仅供您本人使用，请妥善保管密码。作弊、以账号换取钱财或骚扰其他玩家的账号可能被暂停使用。</p>
<p>虚拟物品在游戏之外没有价值，不能兑换现金。</p>
<p>我们可能修改游戏和本条款；重要的修改会在游戏中告知您。</p>
</body></html>
)"},
    {"/site/notice/zh-cn/privacy_policy.html", R"(<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>隐私政策</title></head>
<body>
<h1>隐私政策</h1>
<p>我们只保存运行您的账号所需的信息：账号名、密码的摘要、设备标识和角色的进度。</p>
<p>错误报告和关键事件帮助我们修复问题，其中不含密码。</p>
<p>您可以随时在游戏的用户中心注销账号；账号在保护期过后删除。</p>
</body></html>
)"},
    {"/site/notice/ar/terms_of_service.html", R"(<!DOCTYPE html>
<html lang="ar" dir="rtl"><head><meta charset="utf-8"><title>شروط الخدمة</title></head>
<body>
<h1>شروط الخدمة</h1>
<p>تنظّم هذه الشروط استخدامك للعبة وخدماتها. بإنشاء حساب فإنك تقبلها.</p>
<p>حسابك لك وحدك: احتفظ بكلمة مروره لنفسك. قد يُوقف الحساب الذي يغش أو يُتاجر به مقابل المال أو يُضايق اللاعبين
الآخرين.</p>
<p>لا قيمة للعناصر الافتراضية خارج اللعبة، ولا يمكن استبدالها بالمال.</p>
<p>قد نغيّر اللعبة وهذه الشروط؛ وسنخبرك بالتغييرات المهمة داخل اللعبة.</p>
</body></html>
)"},
    {"/site/notice/ar/privacy_policy.html", R"(<!DOCTYPE html>
<html lang="ar" dir="rtl"><head><meta charset="utf-8"><title>سياسة الخصوصية</title></head>
<body>
<h1>سياسة الخصوصية</h1>
<p>نحتفظ بما تحتاجه اللعبة لتشغيل حسابك: اسم حسابك، وخلاصة كلمة مرورك، ومعرّف جهازك، وتقدّم أدوارك.</p>
<p>تساعدنا تقارير الأخطاء والأحداث المهمة على إصلاح الأعطال؛ ولا تحمل أي كلمة مرور.</p>
<p>يمكنك حذف حسابك من مركز المستخدم في اللعبة في أي وقت؛ ويُزال بعد فترة حماية.</p>
</body></html>
)"},
};

// Versions of "1.0" never ask a player who accepted once to accept again.
json::object agreementVersions(Call&) {
    // The call is not read, so the answer is the same for every account. The versions are text,
    // not numbers, and stand apart from kPages: editing a page's wording leaves them as they are.
    return {{"Stat", 0}, {"VersionInfo", json::object{{"team", "1.0"}, {"privacy", "1.0"}}}};
}

}  // namespace

void servicePages(Registry& registry) {
    // The bodies are fixed text, so they go in as body, where the share page passes a render
    // function to build its text from the query. The table and its strings have static storage, so
    // their pointers stay valid after this function returns.
    for (const auto& page : kPages)
        registry.page(page.path, {.contentType = "text/html; charset=utf-8", .body = page.body});
    // The versions are reached by service and action name, not by a path like the pages.
    registry.action("agreement", "user_message", agreementVersions);
}

}  // namespace ost::standin::actions
