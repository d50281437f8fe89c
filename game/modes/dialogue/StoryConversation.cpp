/*
 * Plays a story level's dialogue line by line and hands control back to the fight manager when the
 * exchange closes. CheckStartConversation and CheckEndConversation choose the list, and Open
 * resets the flags and asks for the first line. Each line is a chain of tweens, and the last of
 * them raises the counter that NextConversationStart reads. When the counter reaches the end, or
 * on Skip, CloseConversation slides everything out and calls GameManager once. open_ and closing_
 * guard the steps, since the tween callbacks run later and may find the exchange already over.
 */
#include "game/modes/dialogue/StoryConversation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/fight/manager/GameManager.h"

namespace {

void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// A hidden group keeps its object active and only turns invisible and deaf to input, so the
// component goes on working while the panel is not seen.
void SetGroup(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
    group->interactable = shown;
}

// Moves a rect to an anchored position (one line's tween, killed with the line's id).
engine::Tween MoveTo(engine::RectTransform* rect, engine::Vector3 to, float duration, engine::Ease ease) {
    // The tween may outlive the rect, so both callbacks check the weak reference. Only x and y of
    // the target are used.
    engine::Weak<engine::RectTransform> r(rect);
    return engine::Tweens::To([r] { return r ? r->anchoredPosition() : engine::Vector2{}; },
                              [r](engine::Vector2 v) {
                                  if (r) r->SetAnchoredPosition(v);
                              },
                              engine::Vector2{to.x, to.y}, duration)
        .SetEase(ease)
        .SetTarget(rect)
        .SetId(StoryConversation::LineTweenId);
}

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The current story level's record; null when the records do not reach it.
const ElementStoryData* CurrentLevel() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return nullptr;
    const int level = state->storyData.currentMapOpen;
    const auto& levels = state->storyDataConstance.elementStoryData;
    return level >= 0 && level < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(level)] : nullptr;
}

}  // namespace

// A level beyond the end of the win list counts as never won: with three entries, level 3 gives
// true, while level 2 depends on its own entry. A replay or a negative level gives false.
bool StoryConversation::NeverWon() const {
    if (replay_) return false;
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return false;
    const int level = state->storyData.currentMapOpen;
    const auto& wins = state->storyData.isFirstWins;
    return level >= 0 && (level >= static_cast<int>(wins.size()) || !wins[static_cast<size_t>(level)]);
}

void StoryConversation::Awake() {
    THIS = this;
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    isStartConversation = true;
    // Fixed here for Start to read; SetReplay can still clear it in between, and then Start
    // prepares nothing.
    isShowConversation = NeverWon();
    SetGroup(cgThis, false);
}

// Only prepares the counters and the opponent's skeleton, which is loaded just for a level that
// has lines. The panel stays hidden until one of the Check methods opens it.
void StoryConversation::Start() {
    if (ManagerFightMode::CurrentFightMode() != FightMode::StoryMode) return;
    elementStory = CurrentLevel();
    if (!isShowConversation || !elementStory) return;
    countStart = countEnd = 0;
    maxCountStart = static_cast<int>(elementStory->listConversationStart.size());
    maxCountEnd = static_cast<int>(elementStory->listConversationEnd.size());
    if ((maxCountStart > 0 || maxCountEnd > 0) && skeletonNpc)
        if (ObjectPooling* state = ObjectPooling::THIS.Get())
            state->LoadSkeletonIdle(&skeletonNpc->skeleton(), elementStory->characterStoryData.assetReferenceIdle);
}

void StoryConversation::OnDestroy() {
    engine::Tweens::Kill(LineTweenId);
    if (THIS.Get() == this) THIS = nullptr;
}

void StoryConversation::SetReplay() {
    replay_ = true;
    isShowConversation = false;
}

// Looks the level up afresh instead of reading elementStory, so the answer does not depend on
// Start having run.
bool StoryConversation::IsHaveStartConversation() const {
    const ElementStoryData* level = CurrentLevel();
    return NeverWon() && level && !level->listConversationStart.empty();
}

bool StoryConversation::IsHaveEndConversation() const {
    const ElementStoryData* level = CurrentLevel();
    return NeverWon() && level && !level->listConversationEnd.empty();
}

void StoryConversation::Open() {
    // Start may have returned before setting the record and the line counts, so both are made sure
    // of here.
    if (!elementStory) elementStory = CurrentLevel();
    if (elementStory) {
        maxCountStart = static_cast<int>(elementStory->listConversationStart.size());
        maxCountEnd = static_cast<int>(elementStory->listConversationEnd.size());
    }
    open_ = true;
    // Both flags must be set before the first line is requested, because NextConversationStart
    // returns at once on a panel that is not open or is closing.
    closing_ = false;
    SetGroup(cgThis, true);
    SetActive(objSkip, true);
    NextConversationStart();
}

void StoryConversation::CheckStartConversation() {
    ENGINE_TRACE("story_dialogue", {"which", "start"});
    Open();
}

void StoryConversation::CheckEndConversation() {
    isStartConversation = false;
    ENGINE_TRACE("story_dialogue", {"which", "end"});
    Open();
}

// Shows the line at the counter but does not advance it; that happens once the line is typed. With
// two lines, the calls find 0, then 1, and the third finds 2 and closes.
void StoryConversation::NextConversationStart() {
    if (!open_ || closing_) return;
    SetActive(objNext, false);
    if (cgThis) cgThis->interactable = false;
    const int count = isStartConversation ? countStart : countEnd;
    const int max = isStartConversation ? maxCountStart : maxCountEnd;
    // An empty list or a missing record closes the exchange straight away, and the fight manager
    // still gets its call.
    if (count >= max || !elementStory) {
        CloseConversation();
        return;
    }
    const auto& list = isStartConversation ? elementStory->listConversationStart : elementStory->listConversationEnd;
    ShowConversation(list[static_cast<size_t>(count)]);
}

void StoryConversation::ShowConversation(const Conversation& line) {
    const bool playerSpeaks = line.idTold == IdCharacterTold::NormalId;
    // Both portraits move to the same target, x 300 when the player speaks and -300 otherwise, so
    // a single position brings one in and takes the other out.
    const engine::Vector3 portraits = playerSpeaks ? posOffNPC_OnPlayer : posOffPlayer_OnNpc;
    for (engine::RectTransform* portrait : {RectOf(skeletonPlayer), RectOf(skeletonNpc)})
        if (portrait) MoveTo(portrait, portraits, PortraitMove, engine::Ease::InCirc);
    ENGINE_TRACE("story_line", {"term", line.stringConversation}, {"player", playerSpeaks});
    engine::Weak<StoryConversation> self(this);
    // Copied because the callbacks run after this method has returned.
    const std::string term = line.stringConversation;
    // The panel slides out, changes speaker and text while it is down, then slides back in and
    // types. With the times in the header that is 0.1 + 0.1 + 0.5 = 0.7 seconds a line.
    MoveTo(rectPanelShow, posOffPanelShow, PanelMove, engine::Tweens::kDefaultEase).OnComplete([self, term, playerSpeaks] {
        StoryConversation* s = self.Get();
        if (!s || !s->open_) return;
        if (s->txtConversation) s->txtConversation->SetText("");
        SetActive(s->objToldPlayer, playerSpeaks);
        SetActive(s->objToldNpc, !playerSpeaks);
        MoveTo(s->rectPanelShow, s->posOnPanelShow, PanelMove, engine::Tweens::kDefaultEase).OnComplete([self, term] {
            StoryConversation* s = self.Get();
            if (!s || !s->open_) return;
            s->SoundStart();
            const std::string text = engine::Localization::Current().GetTerm(term);
            auto typed = [self] {
                StoryConversation* s = self.Get();
                // A line still typing when the exchange closed counts for nothing.
                if (!s || !s->open_ || s->closing_) return;
                s->SoundStop();
                SetActive(s->objNext, true);
                if (s->cgThis) s->cgThis->interactable = true;
                SetActive(s->objToldPlayer, false);
                SetActive(s->objToldNpc, false);
                ++(s->isStartConversation ? s->countStart : s->countEnd);
            };
            // Without a text field there is nothing to type, so the line counts as finished at
            // once and Next still appears.
            if (!s->txtConversation) {
                typed();
                return;
            }
            engine::Tweens::Typewriter(s->txtConversation, text, TypingTime, true)
                .SetEase(engine::Ease::Linear)
                .SetTarget(s->txtConversation)
                .SetId(LineTweenId)
                .OnComplete(typed);
        });
    });
}

void StoryConversation::Skip() {
    if (!open_ || closing_) return;
    if (isStartConversation) countStart = maxCountStart;
    CloseConversation();
}

void StoryConversation::CloseConversation() {
    if (closing_) return;
    closing_ = true;
    // Must come before the moves below: they carry the same tween id, so killing later would stop
    // them too, and the closing callback would not run.
    engine::Tweens::Kill(LineTweenId);
    SoundStop();
    SetActive(objSkip, false);
    SetGroup(cgThis, false);
    for (auto [portrait, to] : {std::pair{RectOf(skeletonPlayer), posOffPlayer_OnNpc}, std::pair{RectOf(skeletonNpc), posOffNPC_OnPlayer}})
        if (portrait) MoveTo(portrait, to, PortraitMove, engine::Ease::InCirc);
    engine::Weak<StoryConversation> self(this);
    // Clears open_ first, so a second call does nothing. The kind of exchange is read before
    // isStartConversation is cleared, as it decides which GameManager method is called.
    auto closed = [self] {
        StoryConversation* s = self.Get();
        if (!s || !s->open_) return;
        s->open_ = false;
        if (s->txtConversation) s->txtConversation->SetText("");
        const bool opening = s->isStartConversation;
        s->isStartConversation = false;
        ENGINE_TRACE("story_dialogue_closed", {"which", opening ? "start" : "end"});
        if (GameManager* gm = GameManager::THIS.Get()) {
            if (opening) gm->StartStoryGame();
            else gm->StoryShowEndConversation();
        }
    };
    // Without a panel to move, the callback is run directly, or the fight would wait for a close
    // that does not come.
    if (rectPanelShow) MoveTo(rectPanelShow, posOffPanelShow, PortraitMove, engine::Tweens::kDefaultEase).OnComplete(closed);
    else closed();
}

// The clip loops because typing has no fixed link to its length; SoundStop ends it when the line
// is typed or the exchange closes.
void StoryConversation::SoundStart() {
    if (!audioSource) return;
    if (SoundManager* sound = ObjectPooling::SoundManager.Get()) audioSource->SetClip(sound->Clip(soundText));
    audioSource->loop = true;
    audioSource->Play();
}

void StoryConversation::SoundStop() {
    if (audioSource) audioSource->Stop();
}
