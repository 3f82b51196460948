// The words player names are made of: an adjective, " Climbing ", then a noun. "Terrific" is in
// the first list twice on purpose, so it comes up twice as often.
#pragma once

#include <array>
#include <string_view>

namespace handhold::name_words {

// The count in the type must match the list: an extra word fails to compile, but one too few
// leaves an empty last entry that NameGenerator could still draw. It picks evenly over the
// indexes, so adding, removing or moving words can also change the names a given seed produces.
// The join takes 10 of the 25 characters, which leaves 15 for the two words. The longest
// adjective, "Enthusiastic" with 12 letters, therefore fits only beside a three-letter noun such
// as "Fox"; one of 13 letters could never appear, because no noun is shorter than three.
inline constexpr std::array<std::string_view, 149> kFirstWords = {
    "Wandering",   "Wondrous",   "Wise",        "Witty",     "Wily",         "Woeful",
    "Wonderful",   "Watchful",   "Alert",       "Angry",     "Active",       "Apathetic",
    "Adventurous", "Archaic",    "Advanced",    "Another",   "Accurate",     "Ambitious",
    "Artistic",    "Awful",      "Amusing",     "Bad",       "Bold",         "Big",
    "Beefy",       "Beautiful",  "Bodacious",   "Brace",     "Bashful",      "Broad",
    "Bony",        "Calm",       "Cautious",    "Careful",   "Charming",     "Cheerful",
    "Clean",       "Cool",       "Clever",      "Confident", "Cultured",     "Crummy",
    "Dreadful",    "Despicable", "Disgraceful", "Dynamic",   "Dependable",   "Delightful",
    "Dazzling",    "Efficient",  "Excellent",   "Excited",   "Enthusiastic", "Edible",
    "Funny",       "Friendly",   "Flexible",    "Fair",      "Fine",         "Feared",
    "Fearful",     "Great",      "Grand",       "Gaudy",     "Gleeful",      "Gauche",
    "Happy",       "Hilarious",  "Hurt",        "Harmful",   "Illusive",     "Illusionary",
    "Irate",       "Ill",        "Imaginary",   "Innocent",  "Intelligent",  "Joyful",
    "Jovial",      "Jilted",     "Jolly",       "Jealous",   "Kind",         "Large",
    "Light",       "Little",     "Loud",        "Lovely",    "Lucky",        "Lonely",
    "Magical",     "Mighty",     "Mature",      "Messy",     "Massive",      "Mean",
    "Modern",      "Narrow",     "Nasty",       "Nervous",   "Noisy",        "Nutritious",
    "Old",         "Obnoxious",  "Obedient",    "Peaceful",  "Polite",       "Pretty",
    "Powerful",    "Precious",   "Proud",       "Quick",     "Quiet",        "Rare",
    "Royal",       "Rude",       "Rapid",       "Secretive", "Sharp",        "Selfish",
    "Serious",     "Short",      "Shy",         "Silly",     "Sincere",      "Slow",
    "Small",       "Soft",       "Spicy",       "Strong",    "Sweet",        "Tall",
    "Talented",    "Terrific",   "Thick",       "Tiny",      "Tactful",      "Tasty",
    "Tender",      "Tenacious",  "Terrific",    "Thankful",  "Unique",       "Upset",
    "Untidy",      "Weak",       "Youthful",    "Young",     "Zealous",
};

// Long nouns turn up less often than their share of the list, since a pair over the limit is
// dropped and both words are drawn again. "Grasshopper" has 11 letters, which leaves four for the
// adjective: "Wise Climbing Grasshopper" is 4 + 10 + 11 = 25 and is kept, while "Witty Climbing
// Grasshopper" comes to 26 and is thrown away. A noun of 12 letters could still pair with a
// three-letter adjective such as "Bad"; a longer one would only cause redraws. The limit counts
// bytes, so accented letters in UTF-8 would use it up faster.
inline constexpr std::array<std::string_view, 126> kSecondWords = {
    "Dog",      "Cat",       "Baboon",      "Aardvark", "Alligator",   "Antelope", "Armadillo",
    "Badger",   "Bat",       "Beaver",      "Bee",      "Bird",        "Bison",    "Butterfly",
    "Camel",    "Capybara",  "Caterpillar", "Cheetah",  "Chimp",       "Ape",      "Cobra",
    "Crab",     "Crocodile", "Cricket",     "Crow",     "Deer",        "Dingo",    "Dinosaur",
    "Dolphin",  "Dove",      "Dragonfly",   "Eagle",    "Eel",         "Echidna",  "Elephant",
    "Emu",      "Fish",      "Ferret",      "Fox",      "Frog",        "Fly",      "Gazelle",
    "Gecko",    "Giraffe",   "Goose",       "Gorilla",  "Grasshopper", "Hamster",  "Hawk",
    "Hippo",    "Horse",     "Hyena",       "Ibis",     "Iguana",      "Jackal",   "Jellyfish",
    "Kangaroo", "Koala",     "Kookaburra",  "Leopard",  "Lizard",      "Lobster",  "Llama",
    "Locust",   "Magpie",    "Mammoth",     "Meerkat",  "Mole",        "Mongoose", "Monkey",
    "Mosquito", "Mouse",     "Newt",        "Ocelot",   "Octopus",     "Ostrich",  "Otter",
    "Owl",      "Oyster",    "Panther",     "Parrot",   "Panda",       "Penguin",  "Pig",
    "Pigeon",   "Bear",      "Rabbit",      "Rat",      "Ram",         "Raccoon",  "Reindeer",
    "Rhino",    "Seal",      "Shark",       "Snake",    "Squid",       "Swan",     "Tiger",
    "Turtle",   "Turkey",    "Vulture",     "Walrus",   "Weasel",      "Whale",    "Wolf",
    "Wombat",   "Zebra",     "Guru",        "Sage",     "Apprentice",  "Adept",    "Student",
    "Teacher",  "Master",    "Warrior",     "Legend",   "Hero",        "Villain",  "Man",
    "Woman",    "Doctor",    "Banker",      "Minister", "Mentor",      "Wizard",   "Wrestler",
};

}  // namespace handhold::name_words
