// The SDK's Arabic texts: every row that a player can meet in the Arabic game. The rows nothing shows (the own-account
// forms and the question pages) and `accountWarning` are read from the English table.

#include "sdks/language/sdkLanguages.hpp"

namespace ost::sdks::language {

// Gives the Arabic table as one JSON object in text form. The view points into a string literal,
// which lives as long as the program, so a caller may keep it without copying. The keys are
// identifiers, not text to translate: the purchase flows ask for rows such as "notVerifiedOrder",
// "reconnect" and "purchaseFail" by name, so odd spellings like "unknowEvent" have to stay as they
// are.
std::string_view arabic() {
    // Only the closing delimiter with its "json" tag ends the raw string, so quotes and
    // parentheses need no C++ escaping, but the content must remain valid JSON: no comments and no
    // comma after the last row. Keep each value's shape: the two enterWay rows with braces are
    // objects keyed by provider, and the two UNLAW rows are arrays, where the position of an entry
    // matters. UNLAWCONTENT entries 0, 1, 2 and 7 begin with a space so that they can follow a
    // field name from UNLAWTITLE; the others are whole sentences. The #name# mark must stay
    // unchanged.
    return R"json({
"itunesNetError": "فشل التحقق من الطلب، اضغط «تأكيد» لإعادة المحاولة أو «إلغاء» للتخطي.",
"notVerifiedOrder": "يرجى التحقق من طلباتك غير المكتملة.",
"disableStore": "يرجى المحاولة لاحقًا",
"refundedProduct": "تمت إعادة منتج اشتريته من قبل",
"cancelPurchase": "ألغى اللاعب الشراء.",
"purchaseFail": "فشل الشراء",
"unknowEvent": "فشل الشراء، حدث غير معروف",
"uncheck": "لديك طلبات تنتظر التحقق في خوادم أخرى.",
"thisUncheck": "فشل الشراء! يرجى أولًا التحقق من طلب هذا العنصر في الخوادم الأخرى.",
"prompt": "تنبيه",
"reminder": "تذكير",
"reconnect": "إعادة التشغيل",
"netError": "فشل الاتصال",
"dataError": "تعذر جلب البيانات",
"exit": "هل تريد الخروج من اللعبة؟",
"loadError": "فشل التحميل، يرجى التحقق من الاتصال.",
"appNetError": "فشل الاتصال، يرجى إعادة المحاولة",
"bindSuccess": "تم ربط الحساب بنجاح",
"bindSuccessConnect": "تم ربط الحساب بنجاح، يرجى إعادة الاتصال",
"confirm": "تأكيد",
"cancel": "إلغاء",
"account": "الحساب",
"refuse": "رفض",
"yes": "نعم",
"no": "لا",
"close": "إغلاق",
"enterWayTitle": {"facebook": "مرحبًا، لاحظنا أن لديك حسابين لكل منهما بيانات لاعب، يرجى اختيار الحساب الذي تريد المتابعة به.", "vkontakte": "مرحبًا، لاحظنا أن لديك حسابين لكل منهما بيانات لاعب، يرجى اختيار الحساب الذي تريد المتابعة به."},
"enterWaySocial": {"facebook": "السماح وتسجيل الدخول بحساب فيسبوك", "vkontakte": "السماح وتسجيل الدخول بحساب VK"},
"enterWayDeviceID": "تسجيل الدخول بمعرّف الجهاز بدلًا من ذلك",
"facebookAuth": "فشل تفويض تسجيل الدخول بفيسبوك",
"bindfacebook": "حساب فيسبوك هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"bindapple": "حساب Game Center هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"bindgoogle": "حساب Google هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"bindvkontakte": "حساب VK هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"bindtwitter": "حساب Twitter هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"bindhuawei": "حساب Huawei هذا مرتبط بتقدم شخصية أخرى، يرجى تجربة حساب جديد.",
"googleLoginFail": "فشل تسجيل الدخول بحساب Google",
"gameCenterLoginFail": "فشل تسجيل الدخول إلى Game Center",
"dear": "عزيزي",
"welcomeBack": "مرحبًا بعودتك!",
"welcomeAccountBack": "عزيزي #name#، مرحبًا بعودتك!",
"registerSuccess": "تم التسجيل",
"registerFail": "فشل التسجيل",
"bindFail": "فشل الربط",
"modifySuccess": "تم التغيير",
"resetPasswordSuccess": "تمت إعادة تعيين كلمة المرور، يرجى تسجيل الدخول مجددًا.",
"sendSuccess": "تم الإرسال",
"getCaptchaFail": "تعذر الحصول على رمز التحقق",
"submit": "إرسال",
"teamService": "اتفاقية المستخدم",
"privacyPolicy": "سياسة الخصوصية",
"UNLAWTITLE": ["رمز التحقق", "اسم المستخدم", "كلمة المرور", "رقم الهاتف", "البريد الإلكتروني", "رقم الهوية", "الاسم"],
"UNLAWCONTENT": [" لا يمكن أن يكون فارغًا", " لا يمكن أن يحتوي على مسافات", " غير صالح، يرجى إعادة الإدخال", "طول كلمة المرور غير صحيح، أدخل من 6 إلى 20 حرفًا", "كلمتا المرور غير متطابقتين، يرجى إعادة الإدخال", "يجب أن يتكون اسم المستخدم من 6 إلى 20 حرفًا", "يجب أن يبدأ اسم المستخدم بحرف", " طوله غير صحيح، يرجى إعادة الإدخال"]
})json";
}

}  // namespace ost::sdks::language
