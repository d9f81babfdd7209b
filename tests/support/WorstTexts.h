#pragma once

#include <QString>
#include <QVector>

namespace TestSupport {

// Texts whose outlines are the hardest to decorate: many curves packed into one character
// (emoji with skin-tone modifiers and joiners, stacked combining marks, Devanagari conjuncts,
// dense CJK), at every size. Shared by the decoration tests and the benchmark that times them.
struct WorstText
{
    const char *name;
    QString text;
};

inline QVector<WorstText> WorstTexts()
{
    return {
        {"emoji with modifiers and joiners",
         QStringLiteral("👍🏽👨‍👩‍👧👍🏿🧑🏾‍🚀👩🏻‍❤️‍💋‍👨🏼🏳️‍🌈👍🏽👨‍👩‍"
                        "👧")},
        {"combining-mark stacks",
         QStringLiteral("e\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030a\u030b\u030c\u0323\u0324\u0325"
                        "\u0326\u0327\u0328\u0329\u032d\u0330 a\u0300\u0301\u0302\u0303\u0304\u0305\u0306"
                        "\u0307\u0308\u0309\u030a\u030b\u030c\u030d\u030e\u030f")},
        {"Devanagari conjuncts", QStringLiteral("क्ष्म्य त्र्य ज्ञ श्र्य द्ध्र्य ह्म्य")},
        {"CJK", QStringLiteral("龍驤鬱齉爨麤靐龘纛")},
        {"mixed", QStringLiteral(
                      "Hé 龍 👍🏽 क्ष्म्य ع Ж e\u0301\u0302\u0303 👨‍👩‍👧")},
    };
}

} // namespace TestSupport
