#include "feed/JsonScanner.h"

#include <QtTest>

#include <optional>
#include <string>

using Kind = JsonSyntaxError::Kind;

Q_DECLARE_METATYPE(std::optional<JsonSyntaxError::Kind>)

namespace {

std::string_view textOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Writes down what the scanner tells, to see that values arrive whole and in order.
struct Transcript
{
    QStringList events;
    void beginObject() { events << "{"; }
    void endObject() { events << "}"; }
    void beginArray() { events << "["; }
    void endArray() { events << "]"; }
    void key(std::string_view contents, bool escaped)
    {
        events << QStringLiteral("key %1%2").arg(QString::fromUtf8(contents), escaped ? "*" : "");
    }
    void string(std::string_view contents, bool escaped)
    {
        events
            << QStringLiteral("string %1%2").arg(QString::fromUtf8(contents), escaped ? "*" : "");
    }
    void number(std::string_view token)
    {
        events << QStringLiteral("number %1").arg(QString::fromUtf8(token));
    }
    void literal(JsonLiteral literal)
    {
        events << (literal == JsonLiteral::Null   ? "null"
                   : literal == JsonLiteral::True ? "true"
                                                  : "false");
    }
};

} // namespace

class TestJsonScanner final : public QObject
{
    Q_OBJECT

private slots:
    void grammar_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<Kind>>("kind"); // nothing: the text is JSON
        QTest::addColumn<int>("offset");
        const std::optional<Kind> json;
        const auto row = [](const char* name, const QByteArray& text, std::optional<Kind> kind,
                            int offset) { QTest::newRow(name) << text << kind << offset; };

        row("an object", "{\"a\":[1,-2.5e+3,true,false,null,\"x\",{}],\"b\":{\"c\":[]}}", json, 0);
        row("a scalar at the top", "\"just a string\"", json, 0);
        row("whitespace around and between", " \t\r\n{ \"a\" :\n[ 1 , 2 ] }\n", json, 0);
        row("numbers at the edges", "[-0,0.0,1E5,1e-400,1e400,123456789012345678901234567890]",
            json, 0);
        row("every escape", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83C\\uDF0B\"]", json, 0);
        row("UTF-8 in a string", "[\"Gu\xc3\xa1nica \xf0\x9f\x8c\x8b\"]", json, 0);
        row("a byte-order mark first", "\xef\xbb\xbf{}", json, 0);
        row("nesting at the limit", nested(maxJsonDepth), json, 0);
        // The grammar asks only for four hex digits: half a surrogate pair is JSON too.
        row("a lone high surrogate", "[\"\\ud800 \"]", json, 0);
        row("a lone low surrogate", "[\"x\\udc00\"]", json, 0);
        row("a high surrogate before no low one", "[\"\\ud800\\u0041\"]", json, 0);
        row("a lone surrogate in a key", "{\"\\udfff\":1}", json, 0);

        row("empty", "", Kind::Empty, 0);
        row("only whitespace", " \n\t ", Kind::Empty, 4);
        row("only a byte-order mark", "\xef\xbb\xbf", Kind::Empty, 3);
        row("a word", "not json", Kind::UnexpectedCharacter, 0);
        row("a misspelt literal", "[nul]", Kind::UnexpectedCharacter, 1);
        row("a literal running on", "[nullx]", Kind::UnexpectedCharacter, 1);
        row("a value missing after a comma", "[1,2,]", Kind::UnexpectedCharacter, 5);
        row("a plus sign", "[+1]", Kind::UnexpectedCharacter, 1);
        row("a point first", "[.5]", Kind::UnexpectedCharacter, 1);
        row("single quotes", "['a']", Kind::UnexpectedCharacter, 1);
        row("a second byte-order mark", "\xef\xbb\xbf\xef\xbb\xbf{}", Kind::UnexpectedCharacter, 3);
        row("a key without quotes", "{a:1}", Kind::ExpectedKey, 1);
        row("a comma before the brace", "{\"a\":1,}", Kind::ExpectedKey, 7);
        row("a colon missing", "{\"b\" 1}", Kind::ExpectedColon, 5);
        row("a comma missing in an object", "{\"a\":1 \"b\":2}", Kind::ExpectedCommaOrBrace, 7);
        row("a bracket closing an object", "{\"a\":1]", Kind::ExpectedCommaOrBrace, 6);
        row("a comma missing in an array", "[1 2]", Kind::ExpectedCommaOrBracket, 3);
        row("a leading zero", "[01]", Kind::InvalidNumber, 1);
        row("no digit after the point", "[1.]", Kind::InvalidNumber, 1);
        row("no digit in the exponent", "[1e+]", Kind::InvalidNumber, 1);
        row("a lone minus", "[-]", Kind::InvalidNumber, 1);
        row("letters after digits", "[12abc]", Kind::InvalidNumber, 1);
        row("two points", "[1.2.3]", Kind::InvalidNumber, 1);
        row("an unknown escape", "[\"rev\\qiewed\"]", Kind::InvalidEscape, 5);
        row("a short \\u escape", "[\"\\u12G4\"]", Kind::InvalidEscape, 2);
        row("a raw tab in a string", "[\"a\tb\"]", Kind::ControlCharacter, 3);
        row("a raw NUL in a string", QByteArray("[\"a\0b\"]", 7), Kind::ControlCharacter, 3);
        row("a byte that is no UTF-8", "[\"caf\xe9\"]", Kind::InvalidUtf8, 5);
        row("UTF-16 with its byte-order mark", QByteArray("\xff\xfe{\0}\0", 6), Kind::InvalidUtf8,
            0);
        row("big-endian UTF-16 with its byte-order mark", QByteArray("\xfe\xff\0{\0}", 6),
            Kind::InvalidUtf8, 0);
        row("an overlong form", "[\"\xc0\xaf\"]", Kind::InvalidUtf8, 2);
        row("an encoded surrogate", "[\"\xed\xa0\x80\"]", Kind::InvalidUtf8, 2);
        row("beyond U+10FFFF", "[\"\xf4\x90\x80\x80\"]", Kind::InvalidUtf8, 2);
        row("a sequence cut by the end", "[\"\xe2\x82", Kind::InvalidUtf8, 2);
        row("a grammar error before bad UTF-8", "[x,\"\xff\"]", Kind::UnexpectedCharacter, 1);
        row("bad UTF-8 before a grammar error", "[\"\xff\",x]", Kind::InvalidUtf8, 2);
        row("an open brace", "{", Kind::EndsEarly, 1);
        row("after a comma", "[1,", Kind::EndsEarly, 3);
        row("inside a string", "{\"place\":\"unterminated", Kind::EndsEarly, 22);
        row("after a key", "{\"a\"", Kind::EndsEarly, 4);
        row("after a colon", "{\"a\":", Kind::EndsEarly, 5);
        row("inside a literal", "[tr", Kind::EndsEarly, 3);
        row("inside a number", "[1.", Kind::EndsEarly, 3);
        row("inside an escape", "[\"\\u12", Kind::EndsEarly, 6);
        row("a bad escape after a lone surrogate", "[\"\\ud800\\u12G4\"]", Kind::InvalidEscape, 8);
        row("after a high surrogate", "[\"\\ud83c", Kind::EndsEarly, 8);
        row("a word after the value", "{\"features\":[]} x", Kind::ContentAfterEnd, 16);
        row("two objects", "{}{}", Kind::ContentAfterEnd, 2);
        row("a closing brace too many", "{}}", Kind::ContentAfterEnd, 2);
        row("a NUL after the value", QByteArray("{}\0", 3), Kind::ContentAfterEnd, 2);
        row("nesting beyond the limit", nested(maxJsonDepth + 1), Kind::TooDeep, maxJsonDepth);
    }

    void grammar()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<Kind>, kind);
        QFETCH(int, offset);
        const std::optional<JsonSyntaxError> error = findJsonSyntaxError(textOf(text));
        QCOMPARE(error.has_value(), kind.has_value());
        if (error) {
            QCOMPARE(int(error->kind), int(*kind));
            QCOMPARE(error->offset, qsizetype(offset));
        }
    }

    void handlerHearsTheDocumentInOrder()
    {
        const QByteArray text = "{\"a\\u0062\":[1,\"x\\ty\",{}],\"c\":null,\"d\":[true,false]}";
        Transcript transcript;
        QVERIFY(!scanJson(textOf(text), transcript));
        QCOMPARE(transcript.events,
                 QStringList({"{", "key a\\u0062*", "[", "number 1", "string x\\ty*", "{", "}", "]",
                              "key c", "null", "key d", "[", "true", "false", "]", "}"}));
    }

    void handlerHearsNothingOfTextThatIsNoUtf8()
    {
        Transcript transcript;
        const QByteArray text = "[\"a\",\"\xff\"]";
        QVERIFY(scanJson(textOf(text), transcript));
        QVERIFY(transcript.events.isEmpty());
    }

    void description_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("first character") << QByteArray("not json")
                                         << "not JSON: unexpected character at line 1, column 1 "
                                            "(byte offset 0)";
        QTest::newRow("lines end in LF")
            << QByteArray("{\n  \"a\": 1,\n  \"b\" 2\n}")
            << "not JSON: expected ':' after the key at line 3, column 7 (byte offset 18)";
        QTest::newRow("lines end in CR LF")
            << QByteArray("{\r\n  \"a\": 1,\r\n  \"b\" 2\r\n}")
            << "not JSON: expected ':' after the key at line 3, column 7 (byte offset 20)";
        QTest::newRow("lines end in CR")
            << QByteArray("{\r\"a\": 1,\r\"b\" 2\r}")
            << "not JSON: expected ':' after the key at line 3, column 5 (byte offset 14)";
        QTest::newRow("columns count characters, not bytes")
            << QByteArray("[\"H\xc3\xb6"
                          "fn \xf0\x9f\x8c\x8b\", x]")
            << "not JSON: unexpected character at line 1, column 12 (byte offset 15)";
        QTest::newRow("a byte-order mark takes no column")
            << QByteArray("\xef\xbb\xbf[x]")
            << "not JSON: unexpected character at line 1, column 2 (byte offset 4)";
        QTest::newRow("the end of the data")
            << QByteArray("{\"features\":[\n{\"id\":\"a\"},\n{\"id\":")
            << "not JSON: the data ends early at line 3, column 7 (byte offset 32)";
        // Long runs are counted sixteen bytes at a time: characters, not bytes, and breaks at
        // the edges of those blocks.
        QTest::newRow("long lines of two-byte characters")
            << "[\"" + QString(40, QChar(0xe9)).toUtf8() + "\",\n\"" +
                   QString(20, QChar(0xf6)).toUtf8() + "\", x]"
            << "not JSON: unexpected character at line 2, column 25 (byte offset 129)";
        // Runs of blocks without a break are counted together, a few thousand bytes at most at
        // a time: a line of 8000 bytes takes several such runs.
        QTest::newRow("a line of thousands of two-byte characters")
            << "[\"" + QString(4000, QChar(0xe9)).toUtf8() + "\", x]"
            << "not JSON: unexpected character at line 1, column 4006 (byte offset 8005)";
        QTest::newRow("CR LF across the edge of a block")
            << "[" + QByteArray(14, ' ') + "\r\nx]"
            << "not JSON: unexpected character at line 2, column 1 (byte offset 17)";
        QTest::newRow("CR at the edge of a block")
            << "[" + QByteArray(14, ' ') + "\rx]"
            << "not JSON: unexpected character at line 2, column 1 (byte offset 16)";
        QTest::newRow("nothing") << QByteArray(" \n") << "not JSON: the data is empty";
        QTest::newRow("UTF-16 is no UTF-8 from its first byte on")
            << QByteArray("\xff\xfe{\0}\0", 6)
            << "not JSON: invalid UTF-8 at line 1, column 1 (byte offset 0)";
        QTest::newRow("too deep")
            << nested(maxJsonDepth + 1)
            << "not JSON: objects and arrays nested more than 1024 deep at line 1, column 1025 "
               "(byte offset 1024)";
    }

    void description()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, description);
        const std::optional<JsonSyntaxError> error = findJsonSyntaxError(textOf(text));
        QVERIFY(error);
        QCOMPARE(describeJsonSyntaxError(textOf(text), *error), description);
    }

    void unescaping_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("nothing to do") << QByteArray("plain") << QByteArray("plain");
        QTest::newRow("short escapes")
            << QByteArray("\\\"\\\\\\/\\b\\f\\n\\r\\t") << QByteArray("\"\\/\b\f\n\r\t");
        QTest::newRow("two-byte and three-byte characters")
            << QByteArray("Caf\\u00e9 \\u20AC") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac");
        QTest::newRow("a surrogate pair")
            << QByteArray("\\ud83c\\udf0b!") << QByteArray("\xf0\x9f\x8c\x8b!");
        QTest::newRow("the last pair of the range")
            << QByteArray("\\udbff\\udfff") << QByteArray("\xf4\x8f\xbf\xbf");
        QTest::newRow("the first pair of the range")
            << QByteArray("\\uD800\\uDC00") << QByteArray("\xf0\x90\x80\x80");
        // Half a pair alone stands for no character and reads as U+FFFD.
        QTest::newRow("a lone high surrogate") << QByteArray("a\\ud800b")
                                               << QByteArray("a\xef\xbf\xbd"
                                                             "b");
        QTest::newRow("a lone high surrogate at the end")
            << QByteArray("a\\udbff") << QByteArray("a\xef\xbf\xbd");
        QTest::newRow("a lone low surrogate")
            << QByteArray("\\udc00") << QByteArray("\xef\xbf\xbd");
        QTest::newRow("a low surrogate before a high one")
            << QByteArray("\\udc00\\ud800") << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
        QTest::newRow("a high surrogate before another escape") << QByteArray("\\ud800\\u0041\\n")
                                                                << QByteArray("\xef\xbf\xbd"
                                                                              "A\n");
        QTest::newRow("a high surrogate before a pair")
            << QByteArray("\\ud800\\ud83c\\udf0b") << QByteArray("\xef\xbf\xbd\xf0\x9f\x8c\x8b");
        QTest::newRow("a high surrogate before a plain character") << QByteArray("\\ud800udc00")
                                                                   << QByteArray("\xef\xbf\xbd"
                                                                                 "udc00");
        QTest::newRow("NUL") << QByteArray("a\\u0000b") << QByteArray("a\0b", 3);
        QTest::newRow("escapes at both ends") << QByteArray("\\tmid\\n") << QByteArray("\tmid\n");
    }

    void unescaping()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, text);
        const QByteArray quoted = "\"" + contents + "\"";
        QVERIFY(!findJsonSyntaxError(textOf(quoted)));
        const std::string unescaped = unescapedJsonString(textOf(contents));
        QCOMPARE(QByteArray(unescaped.data(), qsizetype(unescaped.size())), text);
    }
};

QTEST_GUILESS_MAIN(TestJsonScanner)
#include "tst_JsonScanner.moc"
