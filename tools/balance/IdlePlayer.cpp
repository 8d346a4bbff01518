#include "tools/balance/IdlePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "economy/BussinesType.h"
#include "economy/Character.h"
#include "economy/DownPanelControler.h"
#include "economy/ForSaleObject.h"
#include "economy/GameWallet.h"
#include "economy/IdleFloat.h"
#include "economy/IncomeObject.h"
#include "economy/JobComponent.h"
#include "economy/PrestigeObject.h"
#include "economy/ScrollObjectsManager.h"
#include "economy/Shares.h"
#include "economy/ShopManager.h"
#include "economy/UpgradeButton.h"
#include "economy/UpgradeManager.h"
#include "economy/UpgradeObject.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"

namespace balance {
namespace {

constexpr double kNever = -1;
constexpr int kGood = 0, kBad = 1, kPrestige = 2;
constexpr double kNewBusinessWeight = 4;
// Levels of an open business bought in one tap, and how many times slower than those ten a
// bigger MAX purchase may pay back.
constexpr int kBatch = 10;
constexpr double kBatchPayback = 3;

double num(IdleFloat v) {
  const double d = v.toDouble();
  return std::isfinite(d) ? d : std::numeric_limits<double>::max();
}

// What one purchase would cost and add; the player buys the one that pays back soonest.
struct Option {
  ForSaleObject* row = nullptr;
  UpgradeButton* upgrade = nullptr;
  double gold = 0;      // gold price
  double prestige = 0;  // prestige price
  double gain = 0;      // gold per second it adds
  int levels = 1;       // levels of a row bought in one tap
  double payback() const { return gain > 0 ? gold / gain : std::numeric_limits<double>::infinity(); }
};

class Player {
 public:
  Player(eng::Engine& engine, const PlayerOptions& o) : engine_(engine), o_(o) {}

  Pacing run() {
    double nextThink = 0;
    if (o_.diamonds > 0) GameWallet::totalDiamonds(GameWallet::totalDiamonds() + o_.diamonds);
    const int steps = static_cast<int>(o_.gameSeconds / o_.frameDt);
    for (int i = 0; i < steps; ++i) {
      engine_.frame(o_.frameDt);
      now_ = (i + 1) * static_cast<double>(o_.frameDt);
      if (now_ < nextThink) continue;
      nextThink = now_ + o_.thinkEvery;
      if (!grid() || claiming()) continue;
      if (claimed_) newRun();  // the claim's reload is done
      look();
      record();
      if (std::getenv("PG_BALANCE_CURVE") && static_cast<long>(now_) % 300 < static_cast<long>(o_.thinkEvery))
        std::fprintf(stderr, "%6.1f min  run %d  earned %s  income %.3g/s  prestige %s  hero job %d  levels %s\n", now_ / 60, run_,
                     GameWallet::lifetimeGold.ToString3().c_str(), listRate(kGood) + listRate(kBad),
                     GameWallet::tp.ToString3().c_str(), Character::Instance ? Character::Instance->level + 1 : 0,
                     levels().c_str());
      maybeClaim();
      if (done()) break;
    }
    p_.played = now_;
    if (std::getenv("PG_BALANCE_TRACE")) std::fprintf(stderr, "late taps %ld, of them collects %ld, good %ld, bad %ld, prestige %ld, upgrades %ld\n", lateTaps_,
                                                     lateCollects_, lateKinds_[0], lateKinds_[1], lateKinds_[2], lateKinds_[3]);
    p_.lifetimeGold = GameWallet::lifetimeGold.ToString3();
    if (Character::Instance) p_.heroLevel = Character::Instance->level;
    const double lateEnd = run_ == 0 ? now_ : firstRunEnd_;
    if (lateEnd > 600 + 60) p_.tapsPerMinuteLate = static_cast<double>(lateTaps_) / ((lateEnd - 600) / 60);
    for (int n = 0; n < 10; ++n)
      if (goldReadySince_[n] >= 0 && prestigeReadyAt_[n] < 0) {
        p_.prestigeDeadEnd = true;
        const double wait = now_ - goldReadySince_[n];
        if (wait > p_.worstPrestigeWait) p_.worstPrestigeWait = wait, p_.worstPrestigeRow = n;
      }
    return p_;
  }

 private:
  ScrollObjectsManager* grid() const {
    ScrollObjectsManager* g = ScrollObjectsManager::Instance;
    return g && g->incomeObjects.size() >= 2 && g->objects.size() >= 3 ? g : nullptr;
  }
  // Taps after the first run's tenth minute count toward the idle measure (a new run starts
  // without managers, so its first minutes are busy by design).
  void tap() {
    ++p_.taps;
    if (run_ == 0 && now_ > 600) ++lateTaps_, firstRunEnd_ = now_;
  }
  std::string levels() const {
    std::string out;
    for (int t : {kGood, kBad, kPrestige}) {
      for (const auto& r : grid()->objects[t]) out += std::to_string(r ? r->level : 0) + ",";
      out += " ";
    }
    return out;
  }
  static bool claiming() { return Shares::Instance && Shares::Instance->claiming(); }

  // The scene a claim reloaded.
  void newRun() {
    claimed_ = false;
    ++run_;
    // A row still waiting for its prestige when the run ended waited that long.
    for (int n = 0; n < 10; ++n)
      if (goldReadySince_[n] >= 0 && prestigeReadyAt_[n] < 0 && now_ - goldReadySince_[n] > p_.worstPrestigeWait)
        p_.worstPrestigeWait = now_ - goldReadySince_[n], p_.worstPrestigeRow = n;
    for (double& t : goldReadySince_) t = kNever;
    for (double& t : prestigeReadyAt_) t = kNever;
  }

  // Claims once the shares waiting raise the start income by claimGain: (1 + 0.05 (owned +
  // waiting)) / (1 + 0.05 owned), with the hero at the job that opens claiming.
  void maybeClaim() {
    Shares* sh = Shares::Instance;
    Character* hero = Character::Instance;
    if (!sh || !hero || hero->level < sh->memberLvl) return;
    const double owned = num(sh->shares), waiting = std::trunc(num(sh->curShares));
    if (waiting < 1) return;
    if (p_.firstClaim < 0) p_.firstClaim = now_;
    const double per = sh->profitPerShare;
    if ((1 + per * (owned + waiting)) / (1 + per * owned) < o_.claimGain) return;
    sh->claim();
    claimed_ = true;
    tap();
    ++p_.claims;
  }

  // Diamonds go to the lasting multipliers first (income before speed, the bigger step first).
  void shop() {
    ShopManager* s = ShopManager::Instance;
    if (!s) return;
    for (int item : {1, 0, 3, 2}) {
      const bool income = item < 2;
      const float add = income ? s->incomeMultis[item] : s->speedMultis[item - 2];
      if ((income ? s->totalIncome + add > s->maxIncome : s->totalSpeed + add > s->maxSpeed) ||
          GameWallet::totalDiamonds() < s->itemPrizes[item])
        continue;
      s->selectItem(item);
      s->confirmItem();
      ++p_.shopItems;
      tap();
      return;
    }
  }

  // Gold per second the row brings as played: an unmanaged cycle waits for the next look.
  double rate(const IncomeObject& r) const {
    if (r.level <= 0) return 0;
    const double cycle = r.haveManager ? r.speed : std::max(r.speed, o_.thinkEvery);
    return num(r.incomePerLevel * r.level) / std::max(cycle, 1e-3);
  }
  double listRate(int type) const {
    double s = 0;
    for (const auto& r : grid()->incomeObjects[type]) if (r) s += rate(*r);
    return s;
  }
  bool visible(int type, int n) const {
    DownPanelControler* panels = DownPanelControler::Instance;
    return !panels || n <= panels->unlocked[type];
  }

  void look() {
    ScrollObjectsManager& g = *grid();
    for (int type : {kGood, kBad})
      for (const auto& r : g.incomeObjects[type])
        if (r && r->level > 0 && !r->haveManager && r->waitOnHarvest) {
          r->collectCoin();
          tap();
          if (run_ == 0 && now_ > 600) ++lateCollects_;
        }
    shop();
    for (int guard = 0; guard < 400 && buyOne(); ++guard) {
    }
  }

  // Buys one thing if the best choice is affordable; false when the player waits.
  bool buyOne() {
    ScrollObjectsManager& g = *grid();
    const double gold = num(GameWallet::tg), prestige = num(GameWallet::tp);

    // Managers first: they are what makes the game idle.
    if (UpgradeManager* um = UpgradeManager::Instance)
      for (auto& ref : um->objects) {
        UpgradeButton* b = ref.get();
        if (!b || !b->data || b->data->isBought || !b->data->special || b->data->type != UpgradeType::MANAGER) continue;
        IncomeObject* r = g.incomeRow(b->data->bussinesType, b->data->bussinesNumber);
        if (!r || r->level == 0 || r->haveManager || num(b->data->floatPrice) > gold) continue;
        b->onBuy();
        if (p_.firstManager < 0) p_.firstManager = now_;
        bought();
        return true;
      }

    // A promotion as soon as the prestige covers it.
    if (Character* hero = Character::Instance)
      if (JobComponent* next = hero->getJob(hero->level + 1); next && next->prestigePrice <= prestige) {
        hero->onAwans();
        bought();
        return true;
      }

    std::vector<Option> options;
    // The prestige-blocked purchase whose gain per missing prestige point is highest: PRESTIGE
    // levels are worth their share of it.
    double prestigeNeed = 0, prestigeNeedGain = 0;
    auto consider = [&](bool goldAtHand, double need, double gain) {
      if (goldAtHand && need > 0 && (prestigeNeed == 0 || gain / need > prestigeNeedGain / prestigeNeed))
        prestigeNeed = need, prestigeNeedGain = gain;
    };
    for (int type : {kGood, kBad})
      for (const auto& ref : g.incomeObjects[type]) {
        IncomeObject* r = ref.get();
        if (!r || r->level >= r->ladderLength() || !visible(type, r->bussinesNumber)) continue;
        Option op;
        op.row = r;
        op.gold = num(r->prizes[r->level]);
        op.prestige = type == kBad ? num(r->pPrice) : 0;
        const double cycle = r->haveManager ? r->speed : std::max(r->speed, o_.thinkEvery);
        op.gain = num(r->incomePerLevel) / std::max(cycle, 1e-3);
        // A new business opens a whole ladder of levels (and its milestones): worth more than its
        // first level's income.
        if (r->level == 0) op.gain *= kNewBusinessWeight;
        // Past its first ten levels a business is bought ten levels a tap, as a person sets the
        // buy amount to x10.
        if (r->level >= kBatch && r->level + kBatch <= r->ladderLength()) {
          op.levels = kBatch;
          op.gold = num(r->getRangeSum(r->level, kBatch));
          op.prestige *= kBatch;
          op.gain *= kBatch;
        }
        if (op.prestige > prestige) {
          consider(op.gold <= gold, op.prestige - prestige, op.gain);
          continue;
        }
        options.push_back(op);
      }
    if (Character* hero = Character::Instance)
      if (JobComponent* next = hero->getJob(hero->level + 1); next && next->prestigePrice > prestige) {
        // A promotion multiplies some rows: count it as half the income of the lists.
        const double need = next->prestigePrice - prestige;
        consider(true, need, 0.5 * (listRate(kGood) + listRate(kBad)));
      }
    if (prestigeNeed > 0)
      for (const auto& r : g.objects[kPrestige]) {
        auto* pr = dynamic_cast<PrestigeObject*>(r.get());
        if (!pr || pr->level >= pr->ladderLength() || !visible(kPrestige, pr->bussinesNumber)) continue;
        Option op;
        op.row = pr;
        op.gold = num(pr->prizes[pr->level]);
        op.gain = prestigeNeedGain * std::min(1.0, num(pr->incomePerLevel) / prestigeNeed);
        if (pr->level >= kBatch && pr->level + kBatch <= pr->ladderLength()) {
          op.levels = kBatch;
          op.gold = num(pr->getRangeSum(pr->level, kBatch));
          op.gain = prestigeNeedGain * std::min(1.0, num(pr->incomePerLevel) * kBatch / prestigeNeed);
        }
        options.push_back(op);
      }
    if (UpgradeManager* um = UpgradeManager::Instance)
      for (auto& ref : um->objects) {
        UpgradeButton* b = ref.get();
        if (!b || !b->data || b->data->isBought || b->data->special) continue;
        const UpgradeObject& u = *b->data;
        const int type = static_cast<int>(u.bussinesType);
        if (type > kBad) continue;
        double base = 0;
        if (u.isAll)
          base = listRate(type);
        else if (IncomeObject* r = g.incomeRow(u.bussinesType, u.bussinesNumber))
          base = rate(*r);
        Option op;
        op.upgrade = b;
        op.gold = num(u.floatPrice);
        op.gain = base * (u.multi - 1);
        options.push_back(op);
      }
    if (options.empty()) return false;
    if (std::getenv("PG_BALANCE_TRACE") && static_cast<long>(now_) % 60 == 0)
      for (const Option& op : options)
        std::fprintf(stderr, "%7.0f %s%d gold %.3g prestige %.3g gain %.3g payback %.3g\n", now_,
                     op.upgrade ? "upgrade " : (op.row->bussinesType == BussinesType::GOOD ? "good " : op.row->bussinesType == BussinesType::BAD ? "bad " : "prestige "),
                     op.row ? op.row->bussinesNumber : 0, op.gold, op.prestige, op.gain, op.payback());

    const double income = listRate(kGood) + listRate(kBad);
    auto best = std::min_element(options.begin(), options.end(),
                                 [](const Option& a, const Option& b) { return a.payback() < b.payback(); });
    if (!std::isfinite(best->payback())) return false;
    if (best->gold > gold) {
      // Waiting for the best is worth it unless something affordable repays before it is afforded.
      const double wait = income > 0 ? (best->gold - gold) / income : std::numeric_limits<double>::infinity();
      Option* fallback = nullptr;
      for (Option& op : options)
        if (op.gold <= gold && op.payback() < wait && (!fallback || op.payback() < fallback->payback())) fallback = &op;
      if (!fallback) return false;
      best = options.begin() + (fallback - options.data());
    }
    if (best->upgrade) {
      best->upgrade->onBuy();
      if (run_ == 0 && now_ > 600) ++lateKinds_[3];
      bought();
      return true;
    }
    // Ten levels a tap, or as many as the gold covers (the MAX amount) while they pay back within
    // a few times the next ten's payback.
    ForSaleObject* r = best->row;
    const int before = r->level;
    BuyType amount = best->levels == kBatch ? BuyType::TEN : BuyType::ONE;
    if (amount == BuyType::TEN) {
      r->setPrizes(BuyType::MAX);
      const int n = r->LevelsToBuy;
      if (n > kBatch && best->prestige / kBatch * n <= prestige &&
          num(r->actualPrice) / (best->gain / kBatch * n) <= kBatchPayback * best->payback())
        amount = BuyType::MAX;
    }
    r->setPrizes(amount);
    r->buyObject();
    if (run_ == 0 && now_ > 600) ++lateKinds_[static_cast<int>(r->bussinesType)];
    if (r->level == before) return false;
    bought(r->level - before);
    return true;
  }

  void bought(int levels = 1) {
    p_.purchases += levels;
    tap();
  }

  void record() {
    ScrollObjectsManager& g = *grid();
    auto& good = g.incomeObjects[kGood];
    auto& bad = g.incomeObjects[kBad];
    if (p_.secondGood < 0 && good.size() > 1 && good[1] && good[1]->level > 0) p_.secondGood = now_;
    if (p_.allGood < 0 && std::all_of(good.begin(), good.end(), [](const auto& r) { return r && r->level > 0; }))
      p_.allGood = now_;
    if (p_.firstPrestigeRow < 0)
      for (const auto& r : g.objects[kPrestige])
        if (r && r->level > 0) p_.firstPrestigeRow = now_;
    int opened = 0;
    const double gold = num(GameWallet::tg), prestige = num(GameWallet::tp);
    for (std::size_t n = 0; n < bad.size() && n < 10; ++n) {
      if (!bad[n]) continue;
      IncomeObject& r = *bad[n];
      if (r.level > 0) ++opened;
      // The wait that matters is the one to open the row: gold at hand, prestige still short.
      if (r.level > 0) {
        if (goldReadySince_[n] >= 0 && prestigeReadyAt_[n] < 0) prestigeReadyAt_[n] = now_;
        continue;
      }
      const bool goldOk = num(r.prizes[r.level]) <= gold, prestigeOk = num(r.pPrice) <= prestige;
      if (goldOk && goldReadySince_[n] < 0) goldReadySince_[n] = now_;
      if (goldReadySince_[n] >= 0 && prestigeOk && prestigeReadyAt_[n] < 0) {
        prestigeReadyAt_[n] = now_;
        const double wait = now_ - goldReadySince_[n];
        if (wait > p_.worstPrestigeWait) p_.worstPrestigeWait = wait, p_.worstPrestigeRow = static_cast<int>(n);
      }
    }
    if (opened > 0 && p_.firstEvil < 0) p_.firstEvil = now_;
    if (run_ == 0) p_.evilOpened = opened;
    if (run_ < 3)
      for (std::size_t n = 0; n < bad.size() && n < 10; ++n)
        if (bad[n] && bad[n]->level > 0) openedEarly_[n] = true;
    p_.evilOpenedByRun3 = static_cast<int>(std::count(std::begin(openedEarly_), std::end(openedEarly_), true));
  }

  bool done() const {
    return p_.secondGood >= 0 && p_.firstManager >= 0 && p_.firstEvil >= 0 && p_.allGood >= 0 &&
           p_.firstClaim >= 0 && (p_.evilOpenedByRun3 == 10 || run_ >= 3) && now_ > 20 * 60;
  }

  eng::Engine& engine_;
  PlayerOptions o_;
  Pacing p_;
  double now_ = 0;
  long lateTaps_ = 0;
  int run_ = 0;  // runs finished by a claim
  double firstRunEnd_ = 0;
  long lateCollects_ = 0;
  long lateKinds_[4] = {};  // late level taps on GOOD, BAD, PRESTIGE rows, and upgrades  // the first run's last tap
  bool claimed_ = false;  // a claim is under way
  bool openedEarly_[10] = {};
  double goldReadySince_[10] = {kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever};
  double prestigeReadyAt_[10] = {kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever};
};

}  // namespace

std::string formatMoment(double seconds) {
  if (seconds < 0) return "never";
  const long s = static_cast<long>(seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
  return buf;
}

std::vector<std::string> pacingLines(const Pacing& p) {
  std::vector<std::string> out;
  out.push_back("second GOOD business: " + formatMoment(p.secondGood));
  out.push_back("first manager: " + formatMoment(p.firstManager));
  out.push_back("first PRESTIGE business: " + formatMoment(p.firstPrestigeRow));
  out.push_back("first evil business: " + formatMoment(p.firstEvil));
  out.push_back("evil businesses opened: " + std::to_string(p.evilOpened) + " of 10 in the first run, " +
                std::to_string(p.evilOpenedByRun3) + " of 10 within the first 3 runs");
  out.push_back("all ten GOOD businesses: " + formatMoment(p.allGood));
  out.push_back("first claim: " + formatMoment(p.firstClaim));
  out.push_back("claims made: " + std::to_string(p.claims) + ", diamond-shop items bought: " + std::to_string(p.shopItems));
  char buf[64];
  if (p.tapsPerMinuteLate < 0)
    out.push_back("taps per minute after 10 minutes: never");
  else {
    std::snprintf(buf, sizeof buf, "%.1f", p.tapsPerMinuteLate);
    out.push_back(std::string("taps per minute after 10 minutes: ") + buf);
  }
  std::string wait = "longest prestige wait: " + formatMoment(p.worstPrestigeWait);
  if (p.worstPrestigeRow >= 0) wait += " (evil row " + std::to_string(p.worstPrestigeRow) + ")";
  if (p.prestigeDeadEnd) wait += ", still waiting at the end";
  out.push_back(wait);
  out.push_back("played: " + formatMoment(p.played) + ", hero at job " + std::to_string(p.heroLevel + 1) +
                ", gold earned " + (p.lifetimeGold.empty() ? "0" : p.lifetimeGold));
  return out;
}

Pacing play(eng::Engine& engine, const PlayerOptions& options) { return Player(engine, options).run(); }

bool playFreshGame(const PlayerOptions& options, Pacing& out) {
  eng::DeviceClock::useVirtual(1'767'225'600.0);  // 2026-01-01 00:00:00 UTC
  bool ok = false;
  {
    auto engine = std::make_unique<eng::Engine>();
    registerGameComponents();
    eng::UiSystem::install(*engine);
    eng::AnimationSystem::install(*engine);
    eng::SceneLoader::install(*engine);
    if (engine->loadSceneNow("Usa")) {  // by name, as the app does: a claim reloads it
      out = play(*engine, options);
      ok = true;
    }
  }
  eng::DeviceClock::reset();
  return ok;
}

}  // namespace balance
