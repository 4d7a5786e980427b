#include <gtest/gtest.h>

#include <set>

#include "StoreTestSupport.h"
#include "stock/StockStore.h"
#include "stock/StoreLocation.h"

namespace marlo {
namespace {

using test::Backend;
using test::FreshStore;

const std::string kProfile = "Profile 70 white";

StockList workshopStock() {
    StockList list;
    list.items = {
        {6000, 10, 12.5, StockKind::Rod, ""},
        {3000, std::nullopt, std::nullopt, StockKind::Rod, ""},
        {1200, 1, std::nullopt, StockKind::Offcut, "A-1"},
        {800, std::nullopt, 0.5, StockKind::Offcut, "A-2"},
    };
    return list;
}

class StockStoreTest : public testing::TestWithParam<Backend> {
  protected:
    FreshStore fresh{GetParam()};

    std::unique_ptr<StockStore> storeWithWorkshopStock() {
        std::unique_ptr<StockStore> store = test::openStore(fresh.url);
        EXPECT_FALSE(store->replaceStock(kProfile, workshopStock()));
        EXPECT_FALSE(store->setMinimumOffcutLength(kProfile, 500));
        return store;
    }
};

TEST_P(StockStoreTest, replaceStock_keepsRowsAndOffcutsAndRefusesWhatCannotBeStored) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> store = test::openStore(fresh.url);
    ASSERT_TRUE(store);
    StockList list = workshopStock();
    list.items.push_back({950, 2, std::nullopt, StockKind::Offcut, ""});
    list.items.push_back({700, 0, std::nullopt, StockKind::Offcut, "A-3"});  // used up
    ASSERT_FALSE(store->replaceStock(kProfile, list));
    ASSERT_FALSE(store->replaceStock("Tube 40", {{{2500, 5, std::nullopt, StockKind::Rod, ""}}}));

    const StoreResult<MaterialStock> stock = store->stockOf(kProfile);
    ASSERT_TRUE(stock.value) << stock.error.detail;
    const std::vector<StockItem> expected = {
        {6000, 10, 12.5, StockKind::Rod, ""},
        {3000, std::nullopt, std::nullopt, StockKind::Rod, ""},
        {1200, 1, std::nullopt, StockKind::Offcut, "A-1"},
        {800, 1, 0.5, StockKind::Offcut, "A-2"},
        // Offcuts without identifier get one each.
        {950, 1, std::nullopt, StockKind::Offcut, "R-0001"},
        {950, 1, std::nullopt, StockKind::Offcut, "R-0002"},
    };
    EXPECT_EQ(stock.value->list.items, expected);
    EXPECT_EQ(stock.value->rowKeys.size(), expected.size());

    ASSERT_FALSE(store->setMinimumOffcutLength(kProfile, 400));
    const std::vector<MaterialSummary> summaries = {{kProfile, 2, std::nullopt, 4, 400},
                                                    {"Tube 40", 1, 5, 0, 0}};
    EXPECT_EQ(store->materials().value, summaries);

    // An offcut of two pieces, or two offcuts of one identifier, are refused; nothing changes.
    StockList twoPieces = workshopStock();
    twoPieces.items[2].quantity = 2;
    EXPECT_EQ(store->replaceStock(kProfile, twoPieces).kind, StoreError::Kind::BadStock);
    StockList sameId = workshopStock();
    sameId.items[3].id = "A-1";
    EXPECT_EQ(store->replaceStock(kProfile, sameId).kind, StoreError::Kind::BadStock);
    EXPECT_EQ(store->stockOf(kProfile).value->list.items, expected);

    EXPECT_EQ(store->stockOf("Profile 60").error.kind, StoreError::Kind::UnknownMaterial);
    EXPECT_EQ(store->setMinimumOffcutLength("Profile 60", 300).kind,
              StoreError::Kind::UnknownMaterial);
    EXPECT_EQ(store->materials().value->size(), 2u);
}

TEST_P(StockStoreTest, book_takesThePlansStockKeepsUsableLeftoversAndReturnsThem) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> store = storeWithWorkshopStock();
    const MaterialStock before = *store->stockOf(kProfile).value;

    PatternTable patterns;
    const auto addPattern = [&](int16_t sequence, int16_t stockItem, int16_t rods, int16_t waste) {
        RodPattern& p = patterns.append();
        p.sequence = sequence;
        p.stockItem = stockItem;
        p.rods = rods;
        p.waste = waste;
    };
    addPattern(1, 0, 3, 700);  // three new rods of 6000, 700 left of each
    addPattern(2, 1, 2, 400);  // two rods of the unlimited row, 400 is below the minimum
    addPattern(3, 2, 1, 500);  // the offcut A-1, exactly the minimum left
    const OffcutOrigin origin{"/jobs/window.opt", "Novak", "2026-12-08", 0};
    const StockUsage usage = usageOfPlan(before, patterns, origin);
    EXPECT_EQ(usage.offcuts, std::vector<std::string>{"A-1"});
    ASSERT_EQ(usage.rods.size(), 2u);
    EXPECT_EQ(usage.leftovers.size(), 6u);

    const BookingResult booked = store->book(usage);
    ASSERT_EQ(booked.status, BookingResult::Status::Done) << booked.error.detail;
    ASSERT_EQ(booked.newOffcuts.size(), 4u);
    std::set<std::string> ids;
    for (const StoredOffcut& offcut : booked.newOffcuts) {
        ids.insert(offcut.id);
        EXPECT_TRUE(offcut.id.starts_with("R-")) << offcut.id;
        EXPECT_EQ(offcut.origin.jobFile, origin.jobFile);
        EXPECT_EQ(offcut.origin.customer, origin.customer);
        EXPECT_EQ(offcut.origin.date, origin.date);
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(booked.newOffcuts[3].length, 500);
    EXPECT_EQ(booked.newOffcuts[3].origin.pattern, 3);

    MaterialStock after = *store->stockOf(kProfile).value;
    EXPECT_EQ(after.list.items[0].quantity, 7);
    EXPECT_EQ(after.list.items[1].quantity, std::nullopt);
    ASSERT_EQ(after.list.items.size(), 2u + 1u + 4u);  // A-2 and the four new offcuts
    EXPECT_EQ(after.list.items[2].id, "A-2");
    EXPECT_EQ(after.origins[3].customer, "Novak");

    // Return to stock puts back exactly what the booking took, once.
    EXPECT_EQ(store->returnLastBooking().status, BookingResult::Status::Done);
    const MaterialStock returned = *store->stockOf(kProfile).value;
    EXPECT_EQ(returned.list, before.list);
    EXPECT_EQ(returned.origins, before.origins);
    EXPECT_EQ(store->returnLastBooking().status, BookingResult::Status::NothingToUndo);

    // Importing the exported list again keeps the origin of every offcut it still names.
    ASSERT_EQ(store->book(usage).status, BookingResult::Status::Done);
    after = *store->stockOf(kProfile).value;
    ASSERT_FALSE(store->replaceStock(kProfile, after.list));
    EXPECT_EQ(store->stockOf(kProfile).value->origins, after.origins);

    // An imported offcut named like the store's own is never named again once it is cut.
    ASSERT_FALSE(store->replaceStock("Tube", {{{2000, 1, {}, StockKind::Offcut, "R-0090"}}}, 100));
    const BookingResult cut = store->book({"Tube", {}, {"R-0090"}, {{1500, 1}}, origin});
    ASSERT_EQ(cut.status, BookingResult::Status::Done);
    ASSERT_EQ(cut.newOffcuts.size(), 1u);
    EXPECT_EQ(cut.newOffcuts[0].id, "R-0091");
}

TEST_P(StockStoreTest, book_afterTheStockChanged_refusesWithWhatIsMissingAndChangesNothing) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> planner = storeWithWorkshopStock();
    std::unique_ptr<StockStore> otherWorkstation = test::openStore(fresh.url);
    const MaterialStock planned = *planner->stockOf(kProfile).value;
    const int64_t newRods = planned.rowKeys[0];

    // The other workstation takes 8 of the 10 rods and the offcut A-1 first.
    StockUsage first{kProfile, {{newRods, 6000, 8}}, {"A-1"}, {{900, 1}}, {}};
    const BookingResult firstBooking = otherWorkstation->book(first);
    ASSERT_EQ(firstBooking.status, BookingResult::Status::Done);
    const MaterialStock between = *planner->stockOf(kProfile).value;

    StockUsage late{kProfile, {{newRods, 6000, 3}}, {"A-1", "A-2"}, {{900, 1}}, {}};
    const BookingResult refused = planner->book(late);
    EXPECT_EQ(refused.status, BookingResult::Status::StockChanged);
    const std::vector<Shortage> missing = {Shortage::rods(6000, 3, 2), Shortage::offcut("A-1")};
    EXPECT_EQ(refused.missing, missing);
    EXPECT_TRUE(refused.newOffcuts.empty());
    EXPECT_EQ(planner->stockOf(kProfile).value->list, between.list);
    EXPECT_EQ(planner->returnLastBooking().status, BookingResult::Status::NothingToUndo);

    // One offcut is never taken twice, not even by one plan.
    const BookingResult twice = planner->book({kProfile, {}, {"A-2", "A-2"}, {}, {}});
    EXPECT_EQ(twice.status, BookingResult::Status::StockChanged);
    EXPECT_EQ(planner->stockOf(kProfile).value->list, between.list);

    // Once the planner has used the other workstation's new offcut, that booking cannot be
    // returned any more.
    const std::string leftover = firstBooking.newOffcuts.at(0).id;
    ASSERT_EQ(planner->book({kProfile, {}, {leftover}, {}, {}}).status,
              BookingResult::Status::Done);
    const MaterialStock used = *planner->stockOf(kProfile).value;
    const BookingResult undo = otherWorkstation->returnLastBooking();
    EXPECT_EQ(undo.status, BookingResult::Status::StockChanged);
    EXPECT_EQ(undo.missing, std::vector<Shortage>{Shortage::offcut(leftover)});
    EXPECT_EQ(planner->stockOf(kProfile).value->list, used.list);

    // Rows replaced by an import are not the rows a plan read; a material gone is missing too.
    ASSERT_FALSE(planner->replaceStock(kProfile, workshopStock()));
    EXPECT_EQ(planner->book({kProfile, {{newRods, 6000, 1}}, {}, {}, {}}).missing,
              std::vector<Shortage>{Shortage::stockRow(6000)});
    // When the rows of that length now hold too few rods, that is what is missing.
    ASSERT_FALSE(planner->replaceStock(kProfile, {{{6000, 2, 12.5, StockKind::Rod, ""}}}));
    EXPECT_EQ(planner->book({kProfile, {{newRods, 6000, 3}}, {}, {}, {}}).missing,
              std::vector<Shortage>{Shortage::rods(6000, 3, 2)});
    EXPECT_EQ(planner->book({"Profile 60", {}, {}, {}, {}}).missing,
              std::vector<Shortage>{Shortage::material()});
}

TEST_P(StockStoreTest, bookingSeveralMaterials_takesAllOrNoneAndReturnsThemTogether) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> store = storeWithWorkshopStock();
    ASSERT_FALSE(store->replaceStock("Tube 40", {{{2500, 5, std::nullopt, StockKind::Rod, ""}}}));
    const int64_t profileRods = store->stockOf(kProfile).value->rowKeys[0];
    const int64_t tubeRods = store->stockOf("Tube 40").value->rowKeys[0];
    const StockList profileBefore = store->stockOf(kProfile).value->list;
    const StockList tubeBefore = store->stockOf("Tube 40").value->list;

    // The tube has 5 rods, not 6: the profile's part of the job is not booked either.
    const std::vector<BookingResult> refused =
        store->book({{kProfile, {{profileRods, 6000, 2}}, {"A-1"}, {{900, 1}}, {}},
                     {"Tube 40", {{tubeRods, 2500, 6}}, {}, {}, {}}});
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].status, BookingResult::Status::StockChanged);
    EXPECT_TRUE(refused[0].missing.empty());
    EXPECT_TRUE(refused[0].newOffcuts.empty());
    EXPECT_EQ(refused[1].missing, std::vector<Shortage>{Shortage::rods(2500, 6, 5)});
    EXPECT_EQ(store->stockOf(kProfile).value->list, profileBefore);
    EXPECT_EQ(store->stockOf("Tube 40").value->list, tubeBefore);

    const std::vector<BookingResult> booked =
        store->book({{kProfile, {{profileRods, 6000, 2}}, {"A-1"}, {{900, 1}}, {}},
                     {"Tube 40", {{tubeRods, 2500, 5}}, {}, {}, {}}});
    EXPECT_EQ(booked[0].status, BookingResult::Status::Done);
    EXPECT_EQ(booked[1].status, BookingResult::Status::Done);
    EXPECT_EQ(booked[0].newOffcuts.size(), 1u);
    EXPECT_EQ(store->stockOf(kProfile).value->list.items[0].quantity, 8);
    EXPECT_EQ(store->stockOf("Tube 40").value->list.items[0].quantity, 0);

    EXPECT_EQ(store->returnLastBooking().status, BookingResult::Status::Done);
    EXPECT_EQ(store->stockOf(kProfile).value->list, profileBefore);
    EXPECT_EQ(store->stockOf("Tube 40").value->list, tubeBefore);
}

TEST_P(StockStoreTest, editingOneRow_changesOnlyThatRowAndRefusesWhatChangedMeanwhile) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> store = storeWithWorkshopStock();
    ASSERT_TRUE(store);
    const MaterialStock before = *store->stockOf(kProfile).value;
    const std::vector<StockItem>& read = before.list.items;
    const auto items = [&] { return store->stockOf(kProfile).value->list.items; };

    // A changed stock row keeps its place under a new key; a new one goes last.
    const StockItem shorter{5800, 4, std::nullopt, StockKind::Rod, ""};
    ASSERT_FALSE(store->changeStockRow(kProfile, before.rowKeys[0], read[0], shorter));
    ASSERT_FALSE(store->addStockRow(kProfile, {2000, 3, 1.5, StockKind::Rod, ""}));
    const MaterialStock edited = *store->stockOf(kProfile).value;
    EXPECT_EQ(edited.list.items[0], shorter);
    EXPECT_EQ(edited.list.items[2], (StockItem{2000, 3, 1.5, StockKind::Rod, ""}));
    EXPECT_NE(edited.rowKeys[0], before.rowKeys[0]);
    EXPECT_EQ(edited.rowKeys[1], before.rowKeys[1]);

    // An offcut keeps its identifier; one without identifier gets a new one.
    ASSERT_FALSE(store->changeOffcut(kProfile, read[2], {1100, 1, 2.0, StockKind::Offcut, "A-1"}));
    ASSERT_FALSE(store->addOffcut(kProfile, {900, 1, std::nullopt, StockKind::Offcut, ""}));
    ASSERT_FALSE(store->deleteOffcut(kProfile, "A-2"));
    ASSERT_FALSE(store->deleteStockRow(kProfile, edited.rowKeys[1]));
    const std::vector<StockItem> expected = {
        shorter,
        {2000, 3, 1.5, StockKind::Rod, ""},
        {1100, 1, 2.0, StockKind::Offcut, "A-1"},
        {900, 1, std::nullopt, StockKind::Offcut, "R-0001"},
    };
    EXPECT_EQ(items(), expected);

    // A change from a row as it no longer is would undo another program's change: refused, as
    // are rows gone, bad values, unknown materials and taken names. Nothing changes.
    const StockItem fewer{5800, 2, std::nullopt, StockKind::Rod, ""};
    EXPECT_EQ(store->changeStockRow(kProfile, edited.rowKeys[0], read[0], fewer).kind,
              StoreError::Kind::BadStock);
    EXPECT_EQ(store->changeOffcut(kProfile, read[3], {700, 1, {}, StockKind::Offcut, "A-2"}).kind,
              StoreError::Kind::BadStock);
    EXPECT_EQ(store->changeOffcut(kProfile, read[2], {700, 1, {}, StockKind::Offcut, "A-1"}).kind,
              StoreError::Kind::BadStock);
    EXPECT_EQ(store->addOffcut(kProfile, {700, 1, {}, StockKind::Offcut, "A-1"}).kind,
              StoreError::Kind::BadStock);
    EXPECT_EQ(store->deleteStockRow(kProfile, before.rowKeys[0]).kind, StoreError::Kind::BadStock);
    EXPECT_EQ(store->addStockRow(kProfile, {0, 1, {}, StockKind::Rod, ""}).kind,
              StoreError::Kind::BadStock);
    EXPECT_EQ(store->deleteOffcut(kProfile, "A-9").kind, StoreError::Kind::BadStock);
    EXPECT_EQ(store->addOffcut("Profile 60", {900, 1, {}, StockKind::Offcut, ""}).kind,
              StoreError::Kind::UnknownMaterial);
    ASSERT_FALSE(store->addMaterial("Tube 40"));
    EXPECT_EQ(store->addMaterial("Tube 40").kind, StoreError::Kind::BadStock);
    EXPECT_EQ(store->renameMaterial(kProfile, "Tube 40").kind, StoreError::Kind::BadStock);
    EXPECT_EQ(store->addMaterial("").kind, StoreError::Kind::BadStock);
    EXPECT_EQ(items(), expected);

    // Renaming takes the stock along; deleting takes it away.
    ASSERT_FALSE(store->renameMaterial(kProfile, "Profile 70 grey"));
    EXPECT_EQ(store->stockOf("Profile 70 grey").value->list.items, expected);
    EXPECT_EQ(store->stockOf(kProfile).error.kind, StoreError::Kind::UnknownMaterial);
    ASSERT_FALSE(store->deleteMaterial("Profile 70 grey"));
    EXPECT_EQ(store->deleteMaterial("Profile 70 grey").kind, StoreError::Kind::UnknownMaterial);
    const std::vector<MaterialSummary> left = {{"Tube 40", 0, 0, 0, 0}};
    EXPECT_EQ(store->materials().value, left);
}

TEST_P(StockStoreTest, replaceStock_namesNewOffcutsAfterTheListsOwnAndRefusesNamesItCannotKeep) {
    SKIP_WITHOUT(fresh);
    std::unique_ptr<StockStore> store = test::openStore(fresh.url);
    ASSERT_TRUE(store);
    // The offcut without identifier comes first; the identifier of the next one is the store's
    // next.
    ASSERT_FALSE(store->replaceStock(kProfile, {{{1000, 1, {}, StockKind::Offcut, ""},
                                                 {1200, 1, {}, StockKind::Offcut, "R-0001"}}}));
    const std::vector<StockItem> expected = {{1200, 1, {}, StockKind::Offcut, "R-0001"},
                                             {1000, 1, {}, StockKind::Offcut, "R-0002"}};
    EXPECT_EQ(store->stockOf(kProfile).value->list.items, expected);

    // Malformed UTF-8 (kept, both names would be one), blanks, line breaks and controls.
    const StockList rods{{{6000, 1, {}, StockKind::Rod, ""}}};
    for (const std::string name : {"\xFF", " ", "\xE3\x80\x80", "Tube\n40", "Tube\r", "\t40",
                                   "Tube\xC2\x85", "Tube\xE2\x80\xA9"}) {
        EXPECT_EQ(store->replaceStock(name, rods).kind, StoreError::Kind::BadStock) << name;
        EXPECT_EQ(store->addMaterial(name).kind, StoreError::Kind::BadStock) << name;
        EXPECT_EQ(store->renameMaterial(kProfile, name).kind, StoreError::Kind::BadStock) << name;
    }
    const std::vector<MaterialSummary> only = {{kProfile, 0, 0, 2, 0}};
    EXPECT_EQ(store->materials().value, only);
    EXPECT_EQ(store->stockOf(kProfile).value->list.items, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, StockStoreTest,
                         testing::Values(Backend::SQLite, Backend::PostgreSQL), test::backendName);

TEST(StoreLocationTest, parseStoreUrl_readsBothKindsAndRefusesPasswordsAndBadPorts) {
    const StoreLocation file = *parseStoreUrl("sqlite:/var/stock/shop.sqlite").location;
    EXPECT_EQ(file.kind, StoreLocation::Kind::SQLite);
    EXPECT_EQ(file.path, "/var/stock/shop.sqlite");
    EXPECT_EQ(parseStoreUrl("sqlite:///var/stock/shop.sqlite").location->path,
              "/var/stock/shop.sqlite");
    EXPECT_EQ(parseStoreUrl("sqlite:shop.sqlite").location->path, "shop.sqlite");

    const StoreLocation server = *parseStoreUrl("postgresql://hall@stock.local:5433/shop").location;
    EXPECT_EQ(server.kind, StoreLocation::Kind::PostgreSQL);
    EXPECT_EQ(server.user, "hall");
    EXPECT_EQ(server.host, "stock.local");
    EXPECT_EQ(server.port, 5433);
    EXPECT_EQ(server.database, "shop");
    const StoreLocation plain = *parseStoreUrl("postgresql://stock.local/shop").location;
    EXPECT_EQ(plain.user, "");
    EXPECT_EQ(plain.port, 5432);

    for (const std::string bad :
         {"postgresql://hall:secret@stock.local/shop", "postgresql://stock.local:99999/shop",
          "postgresql://stock.local:/shop", "postgresql://stock.local", "postgresql:///shop",
          "sqlite:", "mysql://stock.local/shop", "/var/stock/shop.sqlite"})
        EXPECT_FALSE(parseStoreUrl(bad).location) << bad;
    EXPECT_TRUE(parseStoreUrl("postgresql://hall:secret@stock.local/shop").error.find(".pgpass") !=
                std::string::npos);
    EXPECT_TRUE(defaultStoreUrl().ends_with("/marlo-veen/stock.sqlite"));
}

}  // namespace
}  // namespace marlo
