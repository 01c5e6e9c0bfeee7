// The service's readers of outside text one level down: a form body, its fields held to the field rules,
// and the operator's settings file. Each answers a value or a refusal (a SettingsError for the file).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "server/field_rules.h"
#include "server/form_body.h"
#include "server/service_settings.h"

using Project::Service::FieldRules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto form = Project::Service::FormBody::Parse(text)) {
    for (const char* field : {"id", "name", "score", "aid", "token", "secret", "num", "createKey"}) {
      const auto value = form->Field(field);
      if (!value) continue;
      (void)FieldRules::Integer(*value, -1, 2147483647);
      std::string why;
      if (const auto name = FieldRules::NormalName(*value, &why); name && !FieldRules::IsGoodName(*name)) std::abort();
    }
  }
  static const std::string config =
      (std::filesystem::temp_directory_path() / ("fuzz-service-settings-" + std::to_string(::getpid()) + ".json")).string();
  std::ofstream(config, std::ios::binary | std::ios::trunc) << text;
  try {
    (void)Project::Service::ServiceSettings::Load(config, [](const char*) -> const char* { return nullptr; }, false);
  } catch (const Project::Service::SettingsError&) {
  }
  return 0;
}
