#!/usr/bin/env python3
"""Writes the story levels and the creep records from the tables below.

Outputs (committed; run again after editing a table):
  assets/data/StoryData.json   one record per level, in level order
  assets/data/CreepData.json   name and picture of every creep and elite
  assets/locale/*.json         the STORY_ terms (other terms are kept as they are)

Layout: map k holds levels 18k..18k+17. Places 0-7 and 9-16 are the 16
members of creep group k in id order (elites at group positions 2, 5, 10, 13);
place 8 is a guest boss and place 17 the map's reward fighter, both playable
fighters. Every opponent id appears in one level only.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "assets" / "data"
LOCALE = ROOT / "assets" / "locale"

FIRST_CREEP = 99
GROUP_SIZE = 16
ELITE_POSITIONS = (2, 5, 10, 13)
PLACES = 18
MID_BOSS_PLACE = 8
MAP_BOSS_PLACE = 17

# Role by group position: twelve creeps and four elites.
ROLES = ["Scout", "Grunt", "Captain", "Sentry", "Raider", "Commander", "Brawler", "Hunter",
         "Striker", "Guardian", "Warlord", "Veteran", "Berserker", "Overlord", "Champion", "Reaper"]

BASE_KEYS = ["ShootKiBlast", "HitEffectKiBlast", "ShootSkillShuriken", "HitEffectShuriken",
             "BlinkEffect", "HitAtkFx", "DeadFX"]


def numbered(*patterns):
    return [p.format(n) for n in range(1, 5) for p in patterns]


# One row per creep group: the name its members carry, the map's name in
# English and Vietnamese, the guest boss of place 8, and the effect keys its
# members' moves may fetch (shared by the whole group).
GROUPS = [
    dict(name="Gyru Force", en="Gyru Force Outpost", vi="Tiền đồn Gyru Force", guest=43,
         keys=numbered("Gyru{}Ultimate", "Gyru{}UltimateExlosion")),
    dict(name="Andread Unit", en="Andread Laboratory", vi="Phòng thí nghiệm Andread", guest=30,
         keys=numbered("Andread{}Ultimate", "Andread{}UltimateExplosion")),
    dict(name="Manekian", en="Manekian Plains", vi="Đồng bằng Manekian", guest=38,
         keys=numbered("Manekian{}Ultimate", "Manekian{}UltimateExplosion")),
    dict(name="Vell Clan", en="Vell Fortress", vi="Pháo đài Vell", guest=42,
         keys=numbered("Vell{}Ultimate")),
    dict(name="Universe Warrior", en="Arena of the Universe", vi="Đấu trường Vũ trụ", guest=80,
         keys=numbered("Universe{}Ultimate") + ["UniverseUltimateExplosion"]),
    dict(name="Boo Spawn", en="Candy Wasteland", vi="Hoang mạc Kẹo", guest=57,
         keys=["BooEliteUltimate", "BooEliteUltimateExplosion"]),
    dict(name="Kai Disciple", en="Sacred Kai Island", vi="Đảo thiêng Kai", guest=93,
         keys=["KaisEliteUltimate", "KaisEliteUltimateExplosion"]),
    dict(name="Divine Host", en="Realm of the Gods", vi="Cõi Thần", guest=61,
         keys=["GodEliteUltimate"]),
    dict(name="Sayadian", en="Sayadian Homeworld", vi="Quê hương Sayadian", guest=47,
         keys=numbered("Say_CoreSkill2Elite{}", "Say_CoreSkill2ExplosionElite{}")),
    dict(name="Core Fighter", en="Core Canyon", vi="Hẻm núi Lõi", guest=72,
         keys=numbered("Say_CoreSkill2Elite{}", "Say_CoreSkill2ExplosionElite{}") + ["CoreSkill3Elite"]),
    dict(name="Battle Legion", en="Legion Front", vi="Mặt trận Quân đoàn", guest=74,
         keys=["BattleSkill3"]),
    dict(name="Royal Guard", en="Royal Palace", vi="Cung điện Hoàng gia", guest=63,
         keys=["RoyalSkill3", "RoyalSkill3Explosion"]),
    dict(name="Ravager", en="Ravaged Ruins", vi="Tàn tích Hoang tàn", guest=1012,
         keys=["SherinEliteSkill3"]),
    dict(name="Demon", en="Demon Gate", vi="Cổng Quỷ", guest=1003,
         keys=["Demon1Skill3", "Demon1Skill3Effect", "Demon2Skill3", "Demon2Skill3Effect"]),
    dict(name="Meka Tower", en="Meka Tower", vi="Tháp Meka", guest=1008,
         keys=numbered("Say_CoreSkill2Elite{}", "Say_CoreSkill2ExplosionElite{}") + ["BattleSkill3"]),
    dict(name="Torro Horde", en="Torro Badlands", vi="Vùng đất cằn Torro", guest=1017,
         keys=["TorroEliteSkill3Exp"]),
    dict(name="Geta Swarm", en="Geta Hive", vi="Tổ Geta", guest=1019,
         keys=["BabyGetaEliteSkill3"]),
    dict(name="Migra Vanguard", en="Migra's Realm", vi="Vương quốc Migra", guest=1021,
         keys=["MigraEliteSkill3", "MigraEliteSkill3Exp"]),
]

# Difficulty of a map's creeps (0 Easy .. 3 Extreme); elites and bosses play one step harder.
MAP_DIFFICULTY = [0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3]

# Dialogue lines: (speaker, English, Vietnamese). Speaker 0 is the player
# (NormalId), 2 the opponent (NpcId). {opp} is the opponent, {map} the map.
PLAYER, NPC = 0, 2
MAP_INTRO = [
    (NPC, "Stop right there! No one walks into {map} without a fight.",
     "Dừng lại! Không ai bước vào {map} mà không phải chiến đấu."),
    (PLAYER, "Then let's fight. I'm not turning back.",
     "Vậy thì chiến thôi. Tôi sẽ không quay đầu."),
]
ELITE_START = [
    [(NPC, "You got past my scouts. I am {opp}, and I am nothing like them.",
      "Ngươi đã vượt qua lính trinh sát. Ta là {opp}, và ta không giống chúng."),
     (PLAYER, "Good. I was hoping for a real challenge.",
      "Tốt. Tôi đang mong một thử thách thật sự.")],
    [(NPC, "{opp} commands this ground. Kneel, or be thrown out of {map}!",
      "{opp} cai quản vùng đất này. Quỳ xuống, hoặc bị ném khỏi {map}!"),
     (PLAYER, "I don't kneel to anyone.",
      "Tôi không quỳ trước ai cả.")],
    [(NPC, "Half of my army lies on the ground. You will pay for that.",
      "Một nửa quân ta đã gục ngã. Ngươi sẽ phải trả giá."),
     (PLAYER, "Send the other half too, if you like.",
      "Cứ gửi nốt nửa còn lại, nếu muốn.")],
    [(NPC, "I am {opp}, the last shield of {map}. You end here.",
      "Ta là {opp}, tấm khiên cuối cùng của {map}. Ngươi dừng bước tại đây."),
     (PLAYER, "Shields break.",
      "Khiên nào rồi cũng vỡ.")],
]
ELITE_END = [(NPC, "Impossible... the others will stop you.",
              "Không thể nào... những kẻ khác sẽ chặn ngươi.")]
MID_BOSS_START = [
    (NPC, "I heard a fighter was tearing through {map}. So it's you.",
     "Nghe nói có kẻ đang càn quét {map}. Hóa ra là ngươi."),
    (PLAYER, "That's me. Step aside or fight.",
     "Chính tôi. Tránh ra hoặc chiến đấu."),
    (NPC, "I'll fight. Show me what you've got!",
     "Ta sẽ chiến. Cho ta xem sức mạnh của ngươi!"),
]
MID_BOSS_END = [
    (NPC, "You're strong... but the master of this land is stronger.",
     "Ngươi mạnh đấy... nhưng chủ nhân vùng đất này còn mạnh hơn."),
    (PLAYER, "We'll see about that.",
     "Để xem đã."),
]
MAP_BOSS_START = [
    (NPC, "You crossed all of {map} to reach me. Impressive.",
     "Ngươi đã băng qua cả {map} để tìm ta. Ấn tượng đấy."),
    (PLAYER, "Your army is beaten. Only you are left.",
     "Quân của ngươi đã bại. Chỉ còn mình ngươi."),
    (NPC, "Then it ends here. Beat me, if you can!",
     "Vậy mọi chuyện kết thúc ở đây. Hạ ta đi, nếu ngươi có thể!"),
    (PLAYER, "Here I come!",
     "Tôi đến đây!"),
]
MAP_BOSS_END = [
    (NPC, "Well fought. From now on, my strength fights beside you.",
     "Đánh hay lắm. Từ nay sức mạnh của ta sẽ sát cánh cùng ngươi."),
    (PLAYER, "Welcome aboard. The next land is waiting.",
     "Chào mừng. Vùng đất tiếp theo đang chờ."),
]

# Map screen terms: the three stars of a level and the two first-visit hints.
SCREEN_TERMS = {
    "STORY_STAR_0": ("Win the fight", "Chiến thắng trận đấu"),
    "STORY_STAR_1": ("Win with at least 30 seconds left", "Thắng khi còn ít nhất 30 giây"),
    "STORY_STAR_2": ("Win with more than half of your health", "Thắng với hơn nửa máu"),
    "STORY_HINT_0": ("Tap a level to see its opponent and rewards.",
                     "Chạm vào một màn để xem đối thủ và phần thưởng."),
    "STORY_HINT_1": ("Win the last level of a map to unlock its reward fighter.",
                     "Thắng màn cuối của bản đồ để mở khóa chiến binh thưởng."),
}


def round_to(value, step):
    return int(round(value / step) * step)


def load(name):
    return json.loads((DATA / name).read_text(encoding="utf-8"))


def level_stats(level, kind):
    """Stats rising along the campaign; elites and bosses above their map's creeps."""
    t = level / (PLACES * len(GROUPS) - 1)
    boost = {"creep": 1.0, "elite": 1.15, "guest": 1.25, "boss": 1.35}[kind]
    return dict(
        atk=round_to((55 + 145 * t) * boost, 1),
        maxHp=round_to((1200 + 2800 * t) * boost, 10),
        maxPower=round_to((300 + 250 * t) * (1.0 if kind == "creep" else 1.2), 5),
        crit=round(3 + 9 * t + {"creep": 0, "elite": 2, "guest": 3, "boss": 4}[kind], 1),
    )


def rewards(k, place, kind):
    scale = {"creep": 1.0, "elite": 1.5, "guest": 2.5, "boss": 4.0}[kind]
    gold = round_to((100 + 50 * k + 2 * place) * scale, 10)  # a map's step outgrows its span
    gems = {"creep": 0, "elite": 2 + k // 6, "guest": 5 + k // 3, "boss": 10 + k}[kind]
    return dict(rewardGoldStory=gold, rewardGemsStory=gems,
                rewardGoldStorySecond=round_to(gold * 0.3, 10),
                rewardGemsStorySecond=1 if kind == "boss" else 0)


def main():
    fighters = {r["name"]: r for r in load("DataCharacter.json")["listDataPrivate"]}
    reward_ids = load("ObjectPooling.json")["listRewardIdStory"]
    assert len(reward_ids) == len(GROUPS), "one reward fighter per map"
    template_keys = {t["key"] for t in load("EffectTemplates.json")["templates"]}

    levels, creeps = [], []
    terms = {k: v for k, v in SCREEN_TERMS.items()}

    def lines(level, phase, script, opp, map_en, map_vi):
        out = []
        for i, (who, en, vi) in enumerate(script):
            term = f"STORY_{level:03d}_{phase}{i}"
            terms[term] = (en.format(opp=opp, map=map_en), vi.format(opp=opp, map=map_vi))
            out.append({"idTold": who, "stringConversation": term})
        return out

    for k, group in enumerate(GROUPS):
        terms[f"STORY_MAP_{k}"] = (group["en"], group["vi"])
        keys = BASE_KEYS + group["keys"]
        missing = [key for key in keys if key not in template_keys]
        assert not missing, f"group {k}: no effect template for {missing}"
        members = [FIRST_CREEP + GROUP_SIZE * k + p for p in range(GROUP_SIZE)]
        for p, creep_id in enumerate(members):
            elite = p in ELITE_POSITIONS
            creeps.append({"creepEnum": creep_id, "creepName": f"{group['name']} {ROLES[p]}",
                           "sprCreep": f"Creep/{creep_id}"})
        opponents = members[:MID_BOSS_PLACE] + [group["guest"]] + members[MID_BOSS_PLACE:] + [reward_ids[k]]
        for place, opp_id in enumerate(opponents):
            level = PLACES * k + place
            if place == MAP_BOSS_PLACE:
                kind = "boss"
            elif place == MID_BOSS_PLACE:
                kind = "guest"
            else:
                kind = "elite" if (opp_id - FIRST_CREEP) % GROUP_SIZE in ELITE_POSITIONS else "creep"
            if kind in ("guest", "boss"):
                record = fighters[opp_id]
                name, idle, effects = record["strName"], record["assetReferenceIdle"], record["listTagEffect"]
            else:
                name = creeps[opp_id - FIRST_CREEP]["creepName"]
                idle, effects = f"Idle/{opp_id}", keys
            start, end = [], []
            if kind == "elite":
                nth = ELITE_POSITIONS.index((opp_id - FIRST_CREEP) % GROUP_SIZE)
                start, end = ELITE_START[nth], ELITE_END
            elif kind == "guest":
                start, end = MID_BOSS_START, MID_BOSS_END
            elif kind == "boss":
                start, end = MAP_BOSS_START, MAP_BOSS_END
            elif place == 0:
                start = MAP_INTRO
            difficulty = min(MAP_DIFFICULTY[k] + (0 if kind == "creep" else 1), 3)
            levels.append({
                "characterStoryData": {"name": opp_id, "strName": name, "assetReferenceIdle": idle,
                                       **level_stats(level, kind), "listTagEffect": effects},
                "modeNPC": difficulty,
                **rewards(k, place, kind),
                "listConversationStart": lines(level, "S", start, name, group["en"], group["vi"]),
                "listConversationEnd": lines(level, "E", end, name, group["en"], group["vi"]),
            })

    ids = [lv["characterStoryData"]["name"] for lv in levels]
    assert len(set(ids)) == len(ids), "every opponent fights in one level only"

    def dump_list(key, items):
        body = ",\n".join("    " + json.dumps(item, ensure_ascii=False) for item in items)
        return "{\n  \"" + key + "\": [\n" + body + "\n  ]\n}\n"

    (DATA / "StoryData.json").write_text(dump_list("elementStoryData", levels), encoding="utf-8")
    (DATA / "CreepData.json").write_text(dump_list("listCreep", creeps), encoding="utf-8")
    for language, index in (("English", 0), ("Vietnamese", 1)):
        path = LOCALE / f"{language}.json"
        table = json.loads(path.read_text(encoding="utf-8"))
        table = {key: text for key, text in table.items() if not key.startswith("STORY_")}
        table.update({key: pair[index] for key, pair in terms.items()})
        path.write_text(json.dumps(table, indent=2, ensure_ascii=False, sort_keys=True) + "\n", encoding="utf-8")
    print(f"{len(levels)} levels, {len(creeps)} creeps, {len(terms)} terms")


if __name__ == "__main__":
    main()
