#pragma once

// The contexts the catalogues translate the choices' texts under. The names are the panel's own
// texts: a program shows a name in the user's language by translating it under the panel's
// context, without linking the panel. The descriptions belong to the programs' catalogue.
namespace Ro::RNodeAnimationText::TranslationContexts {

/// The panel's class: the entrance effects' and the neon backgrounds' names.
constexpr const char *PanelClass = "Ro::RNodeAnimationText::RAnimationTextClient";
/// The panel's form: the continuous motions' names and the shadow styles.
constexpr const char *PanelForm = "animationtext_client";
/// The programs' catalogue: what the viewer sees of each effect and motion.
constexpr const char *Descriptions = "NameCatalog";

} // namespace Ro::RNodeAnimationText::TranslationContexts
