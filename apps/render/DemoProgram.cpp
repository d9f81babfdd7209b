#include "DemoProgram.h"

#include "SceneBuilder.h"

#include <RNode.h>

namespace {

// The panel's speed choices by index: 4 is "1", 6 is "3", 8 is "5".
constexpr int SpeedThree = 6;
constexpr int SpeedFive = 8;

ItemSettings Item(const QString &text)
{
    ItemSettings item;
    item.text = text;
    item.bold = true;
    return item;
}

} // namespace

bool DemoProgram::Build(SceneBuilder &builder, QString *error)
{
    Ro::RNode *program = builder.AddProgram();
    Ro::RNode *badge = builder.AddArea(program, QRect(0, 0, 96, 56));
    Ro::RNode *sign = builder.AddArea(program, QRect(96, 0, 160, 56));
    Ro::RNode *ticker = builder.AddArea(program, QRect(0, 56, 256, 24));

    // The badge: one word, three entrances, three backgrounds.
    ItemSettings hello = Item(QStringLiteral("LED"));
    hello.fontSize = 26;
    hello.effect = 0; // Flying in from left
    hello.speedIndex = SpeedFive;
    hello.holdTenths = 20;
    hello.fill = ItemSettings::Fill::Gradient;
    hello.gradient = 0;
    hello.neon = 6; // Colorful Fireworks

    ItemSettings wave = hello;
    wave.effect = 5; // wave
    wave.gradient = 1;
    wave.neon = 8; // Circular Expansion

    ItemSettings spin = hello;
    spin.effect = 27; // Rotate into
    spin.gradient = 2;
    spin.hollow = true;
    spin.neon = 3; // Fixed Display

    // The sign: golden letters pass under a night sky, then a title rises through lanterns.

    ItemSettings features = Item(QStringLiteral("Picture fills \u2022 48 neon backgrounds \u2022"));
    features.continuous = 0; // Left Shift
    features.speedIndex = SpeedFive;
    features.fill = ItemSettings::Fill::Picture;
    features.picture = QStringLiteral(":/images/picture200.jpg");
    features.neon = 47; // Bright Night Sky

    ItemSettings title = Item(QStringLiteral("Animation"));
    title.continuous = 2; // Up Shift
    title.speedIndex = SpeedFive;
    title.fill = ItemSettings::Fill::Gradient;
    title.gradient = 1;
    title.neon = 30; // Lantern

    // The ticker: plain yellow text moving left on black.
    ItemSettings news;
    news.text =
        QStringLiteral("animtext-render  \u2022  30 entrance effects  \u2022  4 continuous motions  \u2022  "
                       "rich text  \u2022  gradient and picture fills  \u2022  ");
    news.continuous = 0;
    news.speedIndex = SpeedThree;
    news.color = QColor(255, 214, 64);
    news.fill = ItemSettings::Fill::Plain;
    news.neon = 0;

    const std::pair<Ro::RNode *, ItemSettings> items[] = {{badge, hello},   {badge, wave}, {badge, spin},
                                                          {sign, features}, {sign, title}, {ticker, news}};
    for (const auto &[area, item] : items) {
        if (!builder.AddItem(area, item, error))
            return false;
    }
    return true;
}
