/*
 * Checks a policy text by running the bot's own parser; CLI11 takes an empty result as acceptance,
 * other text as the error.
 */
#include "app/bots/HumanBotPolicy.h"

#include "app/bots/HumanBot.h"

#include <string>

namespace ps {

HumanBotPolicy::HumanBotPolicy() : CLI::Validator("random|perfect|tier:NAME") {
    func_ = [](std::string& text) {
        HumanBot::Settings settings;
        std::string error;
        return HumanBot::ParsePolicy(text, settings, error) ? std::string() : error;
    };
}

} // namespace ps
