/*
 * Pins down the save text: how values are written, what the reader accepts, and how SaveManager
 * stores, loads and deletes a class. Types list their fields in Describe, which the serializer and
 * the deserializer both go by. SaveManager works on the shared object of a registered type and
 * keeps its text in engine::Prefs under the registered name. The reader has two answers to bad
 * input: it skips a value that does not suit a field, or throws Unreadable. The last tests feed
 * damaged texts through the reader and the manager.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "engine/core/Fields.h"
#include "engine/platform/Preferences.h"
#include "support/TestApp.h"
#include "utility/Register.h"
#include "utility/save/SaveManager.h"
#include "utility/save/SaveSystemDeserializer.h"
#include "utility/save/SaveSystemSerializer.h"

namespace utility {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// The gap before Neon shows whether an enum is written by its value, 5, or by its place in the
// list, 3.
enum class Shade { None, Dark, Light, Neon = 5 };

struct Badge {
    std::string title = "new";
    int level = 1;

    // The names given here are the keys in the text, and their order is the order of writing.
    static void Describe(engine::Fields<Badge>& f) { f("title", &Badge::title)("level", &Badge::level); }
    bool operator==(const Badge&) const = default;
};

/// One field of every kind that a save text holds.
struct KitSave {
    Shade shade = Shade::Dark;
    bool sound = true;
    float volume = 0.5f;
    double played = 0;
    int coins = 0;
    std::int64_t steps = 0;
    std::uint8_t lives = 3;
    // Starts without a value, so it is left out of the text until set.
    std::optional<std::string> nickname;
    std::string motto;
    Vec2 aim{0};
    Vec3 spawn{0};
    engine::Vec4 tint4{0};
    // The constructor takes w first, while the text has x, y, z, w.
    engine::Quat turn{1, 0, 0, 0};
    engine::Color color;
    engine::Rect frame;
    engine::Bounds box;
    std::map<int, std::string> levels;
    std::map<std::string, float> scores;
    // Starts as an empty list and not as null, so a fresh save writes [] for it.
    std::optional<std::vector<std::string>> unlocked{std::in_place};
    std::vector<Badge> badges;
    Badge main;

    static void Describe(engine::Fields<KitSave>& f) {
        using K = KitSave;
        f("shade", &K::shade)("sound", &K::sound)("volume", &K::volume)("played", &K::played)("coins", &K::coins);
        f("steps", &K::steps)("lives", &K::lives)("nickname", &K::nickname)("motto", &K::motto)("aim", &K::aim);
        f("spawn", &K::spawn)("tint4", &K::tint4)("turn", &K::turn)("color", &K::color)("frame", &K::frame);
        f("box", &K::box)("levels", &K::levels)("scores", &K::scores)("unlocked", &K::unlocked)("badges", &K::badges);
        f("main", &K::main);
    }
};

/// The shape of the game's store save.
struct ShopSave {
    // Both lists start empty but present; a list without a value is another state, which the
    // writer leaves out.
    std::optional<std::vector<std::string>> UnlockedStoreItemIds{std::in_place};
    std::optional<std::vector<std::string>> SelectedStoreItemIds{std::in_place};
    std::optional<std::string> ProgressItemId;
    float ProgressPercent = 0;

    static void Describe(engine::Fields<ShopSave>& f) {
        f("UnlockedStoreItemIds", &ShopSave::UnlockedStoreItemIds)("SelectedStoreItemIds",
                                                                   &ShopSave::SelectedStoreItemIds);
        f("ProgressItemId", &ShopSave::ProgressItemId)("ProgressPercent", &ShopSave::ProgressPercent);
    }
};

using IntMap = std::map<int, std::string>;
using NameMap = std::map<std::string, int>;
using ShadeMap = std::map<Shade, int>;

template <class T>
std::string Text(const T& value) {
    return SaveSystemSerializer::Serialize(value);
}

template <class T>
T ReadBack(std::string_view text, T value = {}) {
    // Reads into the value passed in, so a test can choose what is there beforehand and see what
    // the reader leaves alone.
    SaveSystemDeserializer::Deserialize(text, value);
    return value;
}

class SaveText : public testing::Test {
protected:
    test::TestApp app{[] {
        RegisterTypes();
        // The name given here is the key in the preferences, and the manager refuses a type that
        // was not registered.
        SaveManager::Register<ShopSave>("Shop.ShopSave");
        SaveManager::Register<KitSave>("KitSave");
    }};
    // These are the same objects that the manager saves from and loads into, so a test changes
    // them directly. They come after the app because its start registers the types.
    ShopSave& shop = engine::Shared<ShopSave>();
    KitSave& kit = engine::Shared<KitSave>();
};

// Floats keep 7 significant digits and doubles 15. Exponents are used from 1e7 up for floats and
// from 1e15 up for doubles, and for 0.00001 but not for 0.0001. Minus zero loses its sign.
TEST_F(SaveText, EachValueKindIsWrittenByTheTableAndReadBack) {
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},   {1 / 3.f, "0.3333333"}, {0.00001f, "1E-05"}, {12345678, "1.234568E+07"}, {100, "100"},
        {-2.5f, "-2.5"}, {1e6f, "1000000"},      {1e7f, "1E+07"},     {0.0001f, "0.0001"},        {-0.f, "0"},
        {0, "0"},        {3e38f, "3E+38"},       {1e-10f, "1E-10"},
    };
    for (const auto& [number, text] : floats) {
        EXPECT_EQ(Text(number), text);
        // A bare number is no readable text, so it is wrapped in a list. The result is compared
        // with the written digits and not with the number: 12345678 is written as 1.234568E+07 and
        // comes back as 12345680.
        EXPECT_EQ(ReadBack<std::vector<float>>("[" + Text(number) + "]"), std::vector{std::stof(text)}) << text;
    }
    const std::pair<double, const char*> doubles[] = {
        {1 / 3., "0.333333333333333"}, {1e15, "1E+15"}, {1e14, "100000000000000"}, {2.5e-5, "2.5E-05"}};
    for (const auto& [number, text] : doubles) EXPECT_EQ(Text(number), text);

    EXPECT_EQ(Text(Shade::Neon), "5");
    EXPECT_EQ(Text(true), "true");
    EXPECT_EQ(Text(-42), "-42");
    EXPECT_EQ(Text(std::int64_t{-9'000'000'000}), "-9000000000");
    EXPECT_EQ(Text(std::uint8_t{200}), "200");
    EXPECT_EQ(Text(std::string("say \"hi\"\\\n\x01é")), R"("say \"hi\"\\\n\u0001é")");
    EXPECT_EQ(Text(Vec2(0.5f, 2)), R"({"x":0.5,"y":2})");
    EXPECT_EQ(Text(Vec3(1, 2, 3)), R"({"x":1,"y":2,"z":3})");
    EXPECT_EQ(Text(engine::Vec4(1, 2, 3, 4)), R"({"x":1,"y":2,"z":3,"w":4})");
    EXPECT_EQ(Text(engine::Quat(1, 0, 0, 0)), R"({"x":0,"y":0,"z":0,"w":1})");
    EXPECT_EQ(Text(engine::Color{1, 0.5f, 0, 0.25f}), R"({"r":1,"g":0.5,"b":0,"a":0.25})");
    EXPECT_EQ(Text(engine::Rect{1, 2, 30, 40}), R"({"x":1,"y":2,"width":30,"height":40})");
    EXPECT_EQ(Text(engine::Bounds{{0, 1, 0}, {1, 1, 1}}),
              R"({"center":{"x":0,"y":1,"z":0},"extents":{"x":1,"y":1,"z":1}})");
    EXPECT_EQ(Text(std::map<int, std::string>{{1, "a"}, {2, "b"}}), R"({"1":"a","2":"b"})");
    EXPECT_EQ(Text(std::map<Shade, int>{{Shade::Neon, 7}}), R"({"5":7})");
    // An entry is dropped when its value is null, and also when its key is empty.
    EXPECT_EQ(Text(std::map<std::string, std::optional<int>>{{"", 1}, {"gone", std::nullopt}, {"kept", 2}}),
              R"({"kept":2})");
    EXPECT_EQ(Text(std::map<std::string, int>{}), "{}");
    // Nulls vanish from a list, so later items move up: the 3 is read back as the second item.
    EXPECT_EQ(Text(std::vector<std::optional<int>>{1, std::nullopt, 3}), "[1,3]");
    EXPECT_EQ(Text(std::vector<std::string>{}), "[]");
    EXPECT_EQ(Text(Badge{"star", 4}), R"({"title":"star","level":4})");
    // A null at the top gives an empty text, which the reader in turn refuses.
    EXPECT_EQ(Text(std::optional<int>{}), "");

    // The values follow the order of declaration, so a field added in the middle of KitSave needs
    // its value at the same place here.
    kit = KitSave{Shade::Light,
                  false,
                  1 / 3.f,
                  0.25,
                  -7,
                  1 << 30,
                  9,
                  "Ann",
                  "a \"b\" \\c",
                  {0.5f, 2},
                  {1, 2, 3},
                  {1, 2, 3, 4},
                  engine::Quat(0.5f, 0.5f, 0.5f, 0.5f),
                  {0.1f, 0.2f, 0.3f, 1},
                  {1, 2, 3, 4},
                  {{0, 0, 0}, {1, 1, 1}},
                  {{1, "a"}, {2, "b"}},
                  {{"x", 0.5f}},
                  std::vector<std::string>{"a", "b"},
                  {{"gold", 2}, {"silver", 1}},
                  {"main", 9}};
    const std::string written = SaveSystemSerializer::SerializeType<KitSave>();
    EXPECT_EQ(
        written,
        R"({"shade":2,"sound":false,"volume":0.3333333,"played":0.25,"coins":-7,"steps":1073741824,"lives":9,)"
        R"("nickname":"Ann","motto":"a \"b\" \\c","aim":{"x":0.5,"y":2},"spawn":{"x":1,"y":2,"z":3},)"
        R"("tint4":{"x":1,"y":2,"z":3,"w":4},"turn":{"x":0.5,"y":0.5,"z":0.5,"w":0.5},)"
        R"("color":{"r":0.1,"g":0.2,"b":0.3,"a":1},"frame":{"x":1,"y":2,"width":3,"height":4},)"
        R"("box":{"center":{"x":0,"y":0,"z":0},"extents":{"x":1,"y":1,"z":1}},"levels":{"1":"a","2":"b"},)"
        R"("scores":{"x":0.5},"unlocked":["a","b"],"badges":[{"title":"gold","level":2},{"title":"silver","level":1}],)"
        R"("main":{"title":"main","level":9}})");

    const KitSave saved = kit;
    kit = KitSave{};
    // The old badge has to disappear: reading replaces a list and does not add to it.
    kit.badges = {{"old", 0}};
    SaveSystemDeserializer::Deserialize(written, kit);
    // The texts are compared because the volume does not survive exactly: 1/3 comes back as
    // 0.3333333, a slightly different float that is written the same.
    EXPECT_EQ(Text(kit), written);
    EXPECT_EQ(kit.motto, saved.motto);
    EXPECT_EQ(kit.box.extents, Vec3(1));
    EXPECT_EQ(kit.badges, saved.badges);
}

TEST_F(SaveText, LeavesOutNullsWithoutStrayCommas) {
    // The item id in the middle is null and must take its comma with it; the cases below do the
    // same for a null at the end and for nothing but nulls.
    EXPECT_EQ(SaveSystemSerializer::SerializeType<ShopSave>(),
              R"({"UnlockedStoreItemIds":[],"SelectedStoreItemIds":[],"ProgressPercent":0})");
    shop = {std::vector<std::string>{"a"}, std::nullopt, "c", 0.5f};
    EXPECT_EQ(SaveSystemSerializer::SerializeType<ShopSave>(),
              R"({"UnlockedStoreItemIds":["a"],"ProgressItemId":"c","ProgressPercent":0.5})");

    struct Sparse {
        std::optional<int> a, b;
        static void Describe(engine::Fields<Sparse>& f) { f("a", &Sparse::a)("b", &Sparse::b); }
    };
    EXPECT_EQ(Text(Sparse{1, {}}), R"({"a":1})");
    EXPECT_EQ(Text(Sparse{}), "{}");
    // A member that the text does not name keeps the value it had.
    EXPECT_EQ(ReadBack("{}", Sparse{4, 5}).b, 5);
}

struct ReaderCase {
    const char* text;
    // A function for each case lets it check only the fields it is about.
    std::function<void(ShopSave&)> expect;
};

// Null leaves a field as it was. A number field also ignores text, true and 1e300, which is beyond
// a float. A list field given something else becomes empty. In a list of strings null is dropped,
// 3 and true become text, and a nested list becomes an empty string; a single string field follows
// the same conversions. Unknown members are passed over, a comma before a closing bracket is
// accepted, and of two equal members the last one counts.
TEST_F(SaveText, ReaderRules) {
    const auto lists = [](std::vector<std::string> unlocked, std::vector<std::string> selected) {
        // Captures by value, because the arguments are gone by the time the case runs.
        return [=](ShopSave& s) {
            EXPECT_EQ(s.UnlockedStoreItemIds, unlocked);
            EXPECT_EQ(s.SelectedStoreItemIds, selected);
        };
    };
    const auto percent = [](float value) { return [=](ShopSave& s) { EXPECT_EQ(s.ProgressPercent, value); }; };
    const auto item = [](std::optional<std::string> id) {
        return [=](ShopSave& s) { EXPECT_EQ(s.ProgressItemId, id); };
    };
    // Each case starts from: unlocked [u], selected [s], item "i", percent 0.25.
    const ReaderCase cases[] = {
        {"{}", lists({"u"}, {"s"})},
        {"[]", percent(0.25f)},
        {R"({"UnlockedStoreItemIds":["a"],"SelectedStoreItemIds":[],"ProgressItemId":"c","ProgressPercent":0.5})",
         [](ShopSave& s) {
             EXPECT_EQ(s.UnlockedStoreItemIds, std::vector<std::string>{"a"});
             EXPECT_EQ(s.SelectedStoreItemIds, std::vector<std::string>{});
             EXPECT_EQ(s.ProgressItemId, "c");
             EXPECT_EQ(s.ProgressPercent, 0.5f);
         }},
        {R"({"Nobody":1,"ProgressPercent":1})", percent(1)},
        {R"({"ProgressPercent":"0.5"})", percent(0.25f)},
        {R"({"ProgressPercent":null})", percent(0.25f)},
        {R"({"ProgressPercent":true})", percent(0.25f)},
        {R"({"ProgressPercent":1e300})", percent(0.25f)},
        {R"({"ProgressPercent":-0.75})", percent(-0.75f)},
        {R"({"UnlockedStoreItemIds":"x","SelectedStoreItemIds":7})", lists({}, {})},
        {R"({"UnlockedStoreItemIds":null,"SelectedStoreItemIds":{}})", lists({"u"}, {})},
        {R"({"UnlockedStoreItemIds":["a",null,3,true,["b"]]})", lists({"a", "3", "true", ""}, {"s"})},
        {R"({"ProgressItemId":12})", item("12")},
        {R"({"ProgressItemId":[1]})", item("")},
        {R"({"ProgressItemId":"a\"b\\c\u00e9"})", item("a\"b\\c\xc3\xa9")},
        {R"({"ProgressItemId":null})", item("i")},
        {R"({"UnlockedStoreItemIds":["a","b",],"ProgressPercent":2,})",
         [](ShopSave& s) {
             EXPECT_EQ(s.UnlockedStoreItemIds, (std::vector<std::string>{"a", "b"}));
             EXPECT_EQ(s.ProgressPercent, 2);
         }},
        {R"( { "ProgressItemId" : "a,]" , } )", item("a,]")},
        {R"({"ProgressPercent":3,"ProgressPercent":4})", percent(4)},
    };
    for (const ReaderCase& c : cases) {
        ShopSave read{std::vector<std::string>{"u"}, std::vector<std::string>{"s"}, "i", 0.25f};
        SCOPED_TRACE(c.text);
        // Values of the wrong kind in a record are no error; only the field concerned is affected.
        EXPECT_NO_THROW(SaveSystemDeserializer::Deserialize(c.text, read));
        c.expect(read);
    }
}

TEST_F(SaveText, ReaderRulesForNumbersMapsAndRecords) {
    struct Numbers {
        // The 9 marks a refused value: where a row expects 9, the number in its text was not
        // taken.
        int whole = 9;
        std::int64_t big = 9;
        std::uint8_t small = 9;
        Shade shade = Shade::Dark;
        static void Describe(engine::Fields<Numbers>& f) {
            f("whole", &Numbers::whole)("big", &Numbers::big)("small", &Numbers::small)("shade", &Numbers::shade);
        }
    };
    // A whole number is taken only if it fits its field: 2.5 and 3e9 are refused for an int, 256
    // and -1 for a byte, while 0.0 counts as 0. For 64 bits 999999999999999 is taken but 1e15 is
    // not. An enum takes 42 though no member has that value, and ignores a name such as "Light".
    const std::tuple<const char*, int, std::int64_t, int, int> numbers[] = {
        {R"({"whole":3,"big":-5,"small":255,"shade":5})", 3, -5, 255, 5},
        {R"({"whole":2.5,"big":1e15,"small":256,"shade":"Light"})", 9, 9, 9, 1},
        {R"({"whole":3e9,"big":999999999999999,"small":-1,"shade":42})", 9, 999999999999999, 9, 42},
        {R"({"whole":-2147483648,"big":-1e15,"small":0.0,"shade":null})", -2147483648, 9, 0, 1},
    };
    for (const auto& [text, whole, big, small, shade] : numbers) {
        const Numbers read = ReadBack<Numbers>(text);
        EXPECT_EQ(read.whole, whole) << text;
        EXPECT_EQ(read.big, big) << text;
        EXPECT_EQ(read.small, small) << text;
        EXPECT_EQ(static_cast<int>(read.shade), shade) << text;
    }

    EXPECT_EQ(ReadBack<IntMap>(R"({"1":"a","2":"b"})"), (IntMap{{1, "a"}, {2, "b"}}));
    EXPECT_EQ(ReadBack<NameMap>(R"({"b":2,"a":1})"), (NameMap{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(ReadBack<ShadeMap>(R"({"5":7})"), (ShadeMap{{Shade::Neon, 7}}));
    // Vectors and colours are replaced as a whole: the y that is not named becomes 0 and not the
    // earlier 7. In a record such as Badge the title keeps its value.
    EXPECT_EQ(ReadBack<Vec3>(R"({"x":1,"z":3})", Vec3(7)), Vec3(1, 0, 3));
    EXPECT_EQ(ReadBack<engine::Color>(R"({"g":0.5})", engine::kWhite), (engine::Color{0, 0.5f, 0, 0}));
    EXPECT_EQ(ReadBack<Badge>(R"({"level":2})"), (Badge{"new", 2}));

    // The first three fail on their keys: "b" and "2.5" are no whole numbers, and "1" and "01" are
    // the same key twice. A repeated member of a record is fine, in contrast. The rest are empty,
    // are not an object or list at the top, or break the syntax.
    const char* failing[] = {
        R"({"1":"a","b":"c"})",
        R"({"1":"a","01":"b"})",
        R"({"2.5":"a"})",
        "",
        "   ",
        "5",
        "\"text\"",
        "null",
        "{",
        "{\"a\":}",
        "[1 2]",
    };
    for (const char* text : failing) {
        std::map<int, std::string> map;
        EXPECT_THROW(SaveSystemDeserializer::Deserialize(text, map), SaveSystemDeserializer::Unreadable) << text;
    }
    Numbers numbersRead;
    // An enum given 1.5 throws, where one given a string keeps its value. What was read before the
    // throw stays, so the caller is left with a half-read object.
    EXPECT_THROW(SaveSystemDeserializer::Deserialize(R"({"whole":4,"shade":1.5,"big":4})", numbersRead),
                 SaveSystemDeserializer::Unreadable);
    EXPECT_EQ(numbersRead.whole, 4);
    EXPECT_EQ(numbersRead.big, 9) << "no member after the failing one is read";
    std::vector<int> items;
    // An item of the wrong kind in a list of numbers throws, where a record would skip such a
    // member.
    EXPECT_THROW(SaveSystemDeserializer::Deserialize(R"([1,"x",3])", items), SaveSystemDeserializer::Unreadable);
}

TEST_F(SaveText, SavesLoadsAndDeletesUnderTheFullName) {
    shop = {std::vector<std::string>{"a"}, std::vector<std::string>{}, "c", 0.5f};
    int saved = 0, loaded = 0, deleted = 0, allLoaded = 0;
    engine::Object listener;
    SaveManager::Shared().OnSaveClassSaved.Subscribe(&listener, [&](const SaveClassType&) { ++saved; });
    SaveManager::Shared().OnSaveClassLoaded.Subscribe(&listener, [&](const SaveClassType&) { ++loaded; });
    SaveManager::Shared().OnSaveClassDeleted.Subscribe(&listener, [&](const SaveClassType&) { ++deleted; });
    SaveManager::Shared().OnAllSaveClassesLoaded.Subscribe(&listener, [&] { ++allLoaded; });

    SaveManager::SaveClass<ShopSave>();
    EXPECT_EQ(engine::Prefs().GetString("Shop.ShopSave"),
              R"({"UnlockedStoreItemIds":["a"],"SelectedStoreItemIds":[],"ProgressItemId":"c","ProgressPercent":0.5})");
    // Cleared so that the values checked below can only come from the load.
    shop = {};
    SaveManager::LoadAllClasses();
    EXPECT_EQ(shop.ProgressItemId, "c");
    EXPECT_EQ(shop.UnlockedStoreItemIds, std::vector<std::string>{"a"});
    EXPECT_EQ(std::tuple(saved, loaded, allLoaded), std::tuple(1, 1, 1)) << "the kit has no text, so it loads nothing";

    SaveManager::DeleteSaveClass<ShopSave>();
    EXPECT_EQ(deleted, 1);
    // The fallback "absent" does not come back, so deleting leaves the key in place with an empty
    // text.
    EXPECT_EQ(engine::Prefs().GetString("Shop.ShopSave", "absent"), "");
    // Deleting does not bring back the defaults declared in ShopSave: the lists end without a
    // value and not as empty ones, so the next text leaves them out.
    EXPECT_FALSE(shop.UnlockedStoreItemIds.has_value());
    EXPECT_FALSE(shop.ProgressItemId.has_value());
    EXPECT_EQ(SaveSystemSerializer::SerializeType<ShopSave>(), R"({"ProgressPercent":0})");
    // A value that differs from the default would show it if the load wrote anything.
    shop.ProgressPercent = 0.75f;
    SaveManager::LoadClass<ShopSave>();
    EXPECT_EQ(shop.ProgressPercent, 0.75f) << "an empty text loads nothing";
    EXPECT_EQ(loaded, 1);

    // Never registered, so both calls log a line and return without throwing.
    struct Stranger {
        int x = 0;
        static void Describe(engine::Fields<Stranger>& f) { f("x", &Stranger::x); }
    };
    SaveManager::SaveClass<Stranger>();
    SaveManager::LoadClass<Stranger>();
    EXPECT_EQ(app.log.Count("class is can not be saved this type."), 1);
    EXPECT_EQ(app.log.Count("class is can not be loaded this type."), 1);
    EXPECT_EQ(app.log.Count("successfully"), 0) << "success lines only with the debug log";

    SaveManager::Shared().IsShowDebugLog = true;
    SaveManager::SaveClass<ShopSave>();
    EXPECT_EQ(app.log.Count("Shop.ShopSave class has been saved successfully."), 1);
}

TEST_F(SaveText, OneManagerLoadsAtItsCreationUnlessToldNotTo) {
    // Stored before any manager component exists, since a manager loads as it is created.
    engine::Prefs().SetString("KitSave", R"({"coins":12})");
    int loads = 0;
    engine::Object listener;
    // The event belongs to the shared state, so one can subscribe before a manager is in the
    // scene.
    SaveManager::Shared().OnAllSaveClassesLoaded.Subscribe(&listener, [&] { ++loads; });

    app.Spawn(R"({"name":"Quiet","components":{"SaveManager":{"isAutoLoadAtAwake":false}}})");
    app.Frames();
    EXPECT_EQ(std::tuple(loads, kit.coins), std::tuple(0, 0));
    // The quiet manager has to leave first, or the next one would count as the second instance and
    // destroy itself.
    engine::CurrentScene().Find("Quiet")->Destroy();
    app.Frames();

    app.Spawn(R"({"name":"First","components":{"SaveManager":{}}})");
    app.Spawn(R"({"name":"Second","components":{"SaveManager":{}}})");
    app.Frames();
    // Two managers make one load: the second goes without loading again.
    EXPECT_EQ(std::tuple(loads, kit.coins), std::tuple(1, 12));
    EXPECT_EQ(app.log.Count("Destroying second instance that is attached to : Second"), 1);
    EXPECT_EQ(engine::CurrentScene().FindAll<SaveManager>().size(), 1u);
}

TEST_F(SaveText, AnUnreadableTextIsKeptAndTheNextClassStillLoads) {
    // A reader that calls itself for each bracket could run out of stack on 100000 of them; this
    // has to end as an unreadable text, at the top and inside a member alike.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string damaged[] = {R"({"UnlockedStoreItemIds":["a",)", deep, "{\"ProgressPercent\":" + deep + "}",
                                   "\x01\xff"};
    for (const std::string& text : damaged) {
        // Cleared in each round, so that the one error counted below belongs to this text.
        app.log.Clear();
        engine::Prefs().SetString("Shop.ShopSave", text);
        engine::Prefs().SetString("KitSave", R"({"coins":12})");
        // Set back so that the 12 proves a fresh load of the class after the damaged one.
        kit.coins = 0;
        SaveManager::LoadAllClasses();

        EXPECT_EQ(app.log.Errors().size(), 1u);
        EXPECT_EQ(engine::Prefs().GetString("Shop.ShopSave.unreadable"), text);
        EXPECT_EQ(kit.coins, 12);
        // Writes a good text under the main key, which must not touch the copy of the damaged one.
        SaveManager::SaveClass<ShopSave>();
        EXPECT_EQ(engine::Prefs().GetString("Shop.ShopSave.unreadable"), text) << "saving keeps the copy";
    }
}

// Random damage to good texts, under the sanitizers in their build.
TEST_F(SaveText, RandomDamageNeverGetsPastTheReader) {
    // Each kind of container gets some content, so that the damage can fall on keys, lists and
    // nested records.
    kit = KitSave{};
    kit.levels = {{1, "a"}, {20, "b"}};
    kit.scores = {{"x", 0.5f}};
    kit.badges = {{"gold", 2}};
    kit.nickname = "Ann";
    const std::string good = SaveSystemSerializer::SerializeType<KitSave>();
    // Brackets and separators upset the structure, the long numbers overflow, and the others give
    // an unfinished escape or bytes that are not valid UTF-8.
    constexpr std::string_view kPieces[] = {"{",    "}",     "[",    "]",     ",",
                                            ":",    "\"",    "\\",   "-",     ".",
                                            "e",    "1e999", "null", "\\u00", "9999999999999999999999",
                                            "\xff", "\x80",  "true"};
    // The seed is fixed and the numbers are taken with %, so the same texts come up in each run
    // and a failure can be repeated.
    std::mt19937 random(20261229);
    int unreadable = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // The position may be the very end of the text. Insert, erase and resize allow that,
            // and erase stops at the end by itself; only the single-byte change below needs a
            // check.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 4) {
                case 0: text.insert(at, kPieces[random() % std::size(kPieces)]); break;
                case 1: text.erase(at, random() % 8); break;
                case 2: text.resize(at); break;
                default:
                    if (at < text.size()) text[at] = static_cast<char>(random());
            }
        }
        KitSave read;
        try {
            SaveSystemDeserializer::Deserialize(text, read);
        } catch (const SaveSystemDeserializer::Unreadable&) {
            ++unreadable;
        }
        engine::Prefs().SetString("KitSave", text);
        // The same text goes through the manager, which has to cope with the unreadable ones
        // itself, as nothing is caught here.
        SaveManager::LoadClass<KitSave>();
    }
    // Some texts must fail and some must still be read, or one of the two paths would go untested.
    EXPECT_GT(unreadable, 100);
    EXPECT_LT(unreadable, 3000);
}

}  // namespace
}  // namespace utility
