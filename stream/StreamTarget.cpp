/*
 * Parses a controller target written as a URL into protocol, host, port, first universe and
 * multicast flag, and reports the first problem it meets as one "bad target" line naming the text.
 * Parse checks the parts in a fixed order: scheme, user or query or fragment, host and port, host
 * characters, port range, multicast, then the path. It fills a local StreamTarget and copies it to
 * \a target only on success, so a failed parse leaves the caller's target unchanged. FirstUniverse
 * and Fits then combine the parsed universe, which stays -1 when no path was given, with the
 * profile's start universe.
 */
#include "StreamTarget.h"

#include "ArtNetEncoder.h"
#include "DdpEncoder.h"
#include "E131Encoder.h"

#include <QHostAddress>

namespace {

// Always returns false so that callers can return it directly; \a error must not be null.
bool Fail(const QString &text, const QString &why, QString *error)
{
    *error = QStringLiteral("bad target \"%1\": %2").arg(text, why);
    return false;
}

// A decimal number of at most 6 digits in [low, high].
bool ReadNumber(const QString &digits, int low, int high, int *value)
{
    // Capping the length at six digits keeps toInt inside int range; "65536" passes this test and
    // is then refused by the port's range.
    if (digits.isEmpty() || digits.size() > 6)
        return false;
    // Only '0' to '9' are accepted, so "+5", "-1" or " 5" fail here even though toInt would read
    // them.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Cannot fail at this point: the text is one to six plain digits.
    const int n = digits.toInt();
    if (n < low || n > high)
        return false;
    *value = n;
    return true;
}

} // namespace

QString StreamTarget::ProtocolName(Protocol protocol)
{
    switch (protocol) {
    case Protocol::Ddp:
        return QStringLiteral("DDP");
    case Protocol::E131:
        return QStringLiteral("E1.31");
    case Protocol::ArtNet:
        return QStringLiteral("Art-Net");
    }
    // Reached only for a value outside the enum, giving an empty name.
    return {};
}

bool StreamTarget::Parse(const QString &text, StreamTarget *target, QString *error)
{
    StreamTarget t;
    t.text = text;
    const int schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return Fail(
            text, QStringLiteral("a target is ddp://HOST, e131://HOST/UNIVERSE or artnet://HOST/PORTADDRESS"),
            error);
    const QString scheme = text.left(schemeEnd).toLower();
    if (scheme == QLatin1String("ddp")) {
        t.protocol = Protocol::Ddp;
        t.port = DdpEncoder::Port;
    } else if (scheme == QLatin1String("e131")) {
        t.protocol = Protocol::E131;
        t.port = E131Encoder::Port;
    } else if (scheme == QLatin1String("artnet")) {
        t.protocol = Protocol::ArtNet;
        t.port = ArtNetEncoder::Port;
    } else {
        return Fail(text, QStringLiteral("the protocol \"%1\" is not ddp, e131 or artnet").arg(scheme),
                    error);
    }
    QString rest = text.mid(schemeEnd + 3);
    QString path;
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        path = rest.mid(slash + 1);
        rest.truncate(slash);
    }
    if (rest.contains(QLatin1Char('@')) || path.contains(QLatin1Char('?')) ||
        path.contains(QLatin1Char('#')) || rest.contains(QLatin1Char('?')) || rest.contains(QLatin1Char('#')))
        return Fail(text, QStringLiteral("a target has no user, query or fragment"), error);

    // The host, an IPv6 address in brackets, then an optional port.
    QString portText;
    bool hasPort = false;
    // A bracketed host ends at the first ']' and only ":PORT" may follow it: "[fe80::1]:5000"
    // gives the host "fe80::1" and the port text "5000".
    if (rest.startsWith(QLatin1Char('['))) {
        const int close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return Fail(text, QStringLiteral("the IPv6 address has no closing \"]\""), error);
        t.host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return Fail(text, QStringLiteral("\"%1\" follows the address").arg(after), error);
            hasPort = true;
            portText = after.mid(1);
        }
        if (QHostAddress(t.host).protocol() != QAbstractSocket::IPv6Protocol)
            return Fail(text, QStringLiteral("\"%1\" is not an IPv6 address").arg(t.host), error);
    } else {
        // Without brackets the first colon splits host from port, so "fe80::1" gives the host
        // "fe80" and the port text ":1", which fails as a port.
        const int colon = rest.indexOf(QLatin1Char(':'));
        t.host = colon >= 0 ? rest.left(colon) : rest;
        if (colon >= 0) {
            hasPort = true;
            portText = rest.mid(colon + 1);
        }
    }
    if (t.host.isEmpty())
        return Fail(text, QStringLiteral("no host"), error);
    // ':' and '%' are allowed so that a bracketed IPv6 address, including one with a zone after
    // '%', passes.
    for (QChar c : t.host) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
              c == QLatin1Char(':') || c == QLatin1Char('_') || c == QLatin1Char('%')))
            return Fail(text,
                        QStringLiteral("the host \"%1\" holds a character a host name has not").arg(t.host),
                        error);
    }
    int port = t.port;
    if (hasPort && !ReadNumber(portText, 1, 65535, &port))
        return Fail(text, QStringLiteral("the port \"%1\" is not a number from 1 to 65535").arg(portText),
                    error);
    t.port = static_cast<quint16>(port);

    // Only the literal host "multicast", in any case, selects multicast; the host field keeps that
    // word rather than an address.
    t.multicast = t.host.compare(QLatin1String("multicast"), Qt::CaseInsensitive) == 0;
    if (t.multicast && t.protocol != Protocol::E131)
        return Fail(text, QStringLiteral("only E1.31 is sent by multicast"), error);

    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    switch (t.protocol) {
    case Protocol::Ddp:
        if (!path.isEmpty())
            return Fail(text, QStringLiteral("DDP takes no universe"), error);
        break;
    case Protocol::E131:
        // An empty path leaves universe at -1, so FirstUniverse uses the profile's start universe.
        if (!path.isEmpty() && !ReadNumber(path, 1, E131Encoder::MaxUniverse, &t.universe))
            return Fail(text, QStringLiteral("the universe \"%1\" is not a number from 1 to 63999").arg(path),
                        error);
        break;
    case Protocol::ArtNet:
        // Art-Net port-addresses start at 0, unlike E1.31 universes, which start at 1.
        if (!path.isEmpty() && !ReadNumber(path, 0, ArtNetEncoder::MaxPortAddress, &t.universe))
            return Fail(text,
                        QStringLiteral("the port-address \"%1\" is not a number from 0 to 32767").arg(path),
                        error);
        break;
    }
    *target = t;
    return true;
}

// A universe written in the URL wins; otherwise Art-Net is one lower because it counts from 0, so
// a profile start universe of 1 gives port-address 0.
int StreamTarget::FirstUniverse(int startUniverse) const
{
    if (universe >= 0)
        return universe;
    return protocol == Protocol::ArtNet ? startUniverse - 1 : startUniverse;
}

// DDP has no universes and always fits. Otherwise the last universe used is first + count - 1: a
// first universe of 10 with 3 universes ends at 12, which must not exceed the protocol's maximum.
bool StreamTarget::Fits(int startUniverse, int count, QString *error) const
{
    if (protocol == Protocol::Ddp)
        return true;
    const int first = FirstUniverse(startUniverse);
    const int last = first + count - 1;
    const int max = protocol == Protocol::E131 ? E131Encoder::MaxUniverse : ArtNetEncoder::MaxPortAddress;
    if (last <= max)
        return true;
    *error = QStringLiteral("bad target \"%1\": the sign needs %2 universes from %3, beyond %4")
                 .arg(text)
                 .arg(count)
                 .arg(first)
                 .arg(max);
    return false;
}
