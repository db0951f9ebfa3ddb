/*
 * Fixes the number of every parameter from 0 to 305 and the numeric form of a switch. Related
 * parameters sit in blocks, and a repeated one, such as a setting of an equaliser band, takes a
 * run of neighbouring slots of which just the first is named here. Member n of such a run is
 * therefore reached as first + n, counted from 0, and the next constant starts where the run ends.
 * The parameter table and the MIDI assignments both refer to parameters by these numbers.
 */
#pragma once

namespace zevrin
{

// Also the length of the run at stringTuner: slots 258 to 261, with holdPedal right behind at 262.
// A larger value would make the tuners overlap it.
constexpr int numStrings = 4;

/** The index of every parameter. Hosts, presets and states store these numbers, so none may ever change. */
namespace Param
{
// One more than the last index, modSustain at 305. It includes the slot of numHostParams.
constexpr int count = 306;
// Lies outside the valid indices, so it can mark both an unassigned MIDI source and the absence of
// a pending learn. Test for it before using an index on an array.
constexpr int none = -1;

// Equals the spacing of the equaliser runs: eqFilterType is 48 and eqFrequency 56, so the third
// band's frequency is 56 + 2 = 58. The eight runs end at 111, just before echoToggle.
constexpr int numEqBands = 8;
// Ten runs of six fill 118 to 177, just before reverbToggle; the second tap's pan is 142 + 1 =
// 143.
constexpr int numEchoTaps = 6;
constexpr int numGraphicEqBands = 9;
// Gains, inversions, solos and mutes follow this channel order in neighbouring slots, so the
// room's gain is cabMic1Gain + 2 = 249.
constexpr int numCabChannels = 4; // microphone 1, microphone 2, room, DI

/** What a switch reads as. Anything above 0.5 sets it on. */
constexpr float on = 1.0f, off = -1.0f;

constexpr float fromBool (bool isOn) noexcept
{
    return isOn ? on : off;
}

// The threshold accepts both forms of a switch that is off, the stored -1 and a plain 0. Exactly
// 0.5 still reads as off.
constexpr bool toBool (float value) noexcept
{
    return value > 0.5f;
}

// Mixer and playing
constexpr int mic1Volume = 0;
constexpr int mic2Volume = 1;
constexpr int masterVolume = 2;
constexpr int pan = 3;
constexpr int slapVolumeRatio = 4;
constexpr int tone = 5;
constexpr int buzzFrequency = 6;
constexpr int buzzToggle = 7;
constexpr int accentNoiseFrequency = 8;
constexpr int accentNoiseToggle = 9;
constexpr int releaseGain = 10;
constexpr int fxGain = 11;
constexpr int buzzGain = 12;
constexpr int accentNoiseGain = 13;
constexpr int fretAttackGain = 14;
constexpr int fretReleaseGain = 15;
constexpr int fretSound = 16;
constexpr int fadeIn = 17;
constexpr int capo = 18;
// Not to be confused with MidiSource::pitchBend, which is 3. Both are plain ints, so the compiler
// accepts one in place of the other.
constexpr int pitchBend = 19;
constexpr int vibrato = 20;

// Riff sequencer
constexpr int riffFeedback = 21;
constexpr int riffMetronome = 22;
constexpr int riffInsertVelocity = 23;
constexpr int riffSync = 24;
constexpr int riffTimeSignature = 25;
constexpr int riffQuantize = 26;

// Tab player
constexpr int tabSync = 27;
constexpr int tabLoop = 28;
constexpr int tabVelocityProportion = 29;
constexpr int tabVelocityHumanization = 30;
constexpr int tabSwing = 31;
constexpr int tabDuration = 32;

// Effects rack and compressor
constexpr int fxRunning = 33; // shown as "FX-Bypassed", but on means that the effects run
constexpr int compToggle = 34;
constexpr int compAttack = 35;
constexpr int compRelease = 36;
constexpr int compSoftKnee = 37;
constexpr int compThreshold = 38;
constexpr int compRatio = 39;
constexpr int compRmsDetection = 40;
constexpr int compAutoGain = 41;
constexpr int compAutoRelease = 42;
constexpr int compMakeupGain = 43;
constexpr int compDetectorAttack = 44;
constexpr int compDetectorRelease = 45;

// Equaliser; from eqFilterType on, each is the first of numEqBands
constexpr int eqToggle = 46;
constexpr int eqMakeupGain = 47;
constexpr int eqFilterType = 48;
constexpr int eqFrequency = 56;
constexpr int eqQ = 64;
constexpr int eqGain = 72;
constexpr int eqOrder = 80;
constexpr int eqActivated = 88;
constexpr int eqEnabled = 96;
constexpr int eqSecondFrequency = 104;

// Echo; each tap parameter is the first of numEchoTaps
constexpr int echoToggle = 112;
constexpr int echoGrid = 113;
constexpr int echoBpm = 114;
constexpr int echoBpmSync = 115;
constexpr int echoSend = 116;
constexpr int echoReverbSend = 117;
constexpr int tapActivated = 118;
constexpr int tapEnabled = 124;
constexpr int tapSlaps = 130;
constexpr int tapFeedback = 136;
constexpr int tapPan = 142;
constexpr int tapVolume = 148;
constexpr int tapHighCutEnabled = 154;
constexpr int tapLowCutEnabled = 160;
constexpr int tapHighCutFrequency = 166;
constexpr int tapLowCutFrequency = 172;

// Reverb
constexpr int reverbToggle = 178;
constexpr int reverbBassEnabled = 179;
constexpr int reverbTrebleEnabled = 180;
constexpr int reverbType = 181;
constexpr int reverbSize = 182;
constexpr int reverbPreDelay = 183;
constexpr int reverbBassGain = 184;
constexpr int reverbTrebleGain = 185;
constexpr int reverbVolume = 186;
constexpr int reverbSend = 187;

// Amp
constexpr int ampEnabled = 188;
constexpr int ampType = 189;

// The Vintage15 head
constexpr int vintage66Volume = 190;
constexpr int vintage66Bass = 191;
constexpr int vintage66Treble = 192;
constexpr int vintage64Volume = 193;
constexpr int vintage64Bass = 194;
constexpr int vintage64Treble = 195;
constexpr int vintageUltraLow = 196;
constexpr int vintage66Enabled = 197;

// The BassPro head
constexpr int bassProGain = 198;
constexpr int bassProCompressionRatio = 199;
constexpr int bassProBass = 200;
constexpr int bassProMid = 201;
constexpr int bassProMidFrequency = 202;
constexpr int bassProTreble = 203;
constexpr int bassProMaster = 204;
constexpr int bassProUltraHigh = 205;
constexpr int bassProUltraLow = 206;
constexpr int bassProGraphicEqEnabled = 207;
constexpr int bassProLimiter = 208;
constexpr int bassProFxBypassed = 209;
constexpr int bassProCompression = 210;
constexpr int bassProGraphicEqGain = 211; // first of numGraphicEqBands
// Comes right after the nine band gains at 211 to 219 and is a parameter of its own, not a tenth
// band.
constexpr int bassProGraphicEqLevel = 220;

// The Bass500 head
constexpr int bass500UltraHigh = 221;
constexpr int bass500UltraLow = 222;
constexpr int bass500Limiter = 223;
constexpr int bass500GraphicEqEnabled = 224;
constexpr int bass500Gain = 225;
constexpr int bass500Bass = 226;
constexpr int bass500Mid = 227;
constexpr int bass500Treble = 228;
constexpr int bass500Master = 229;
constexpr int bass500GraphicEqGain = 230; // first of numGraphicEqBands

// Cabinet and its mixer
constexpr int cabMic1Type = 239;
constexpr int cabMic2Type = 240;
constexpr int cabType = 241;
constexpr int cabMic1Pan = 242;
constexpr int cabMic2Pan = 243;
constexpr int cabRoomPan = 244;
// Takes the slot after the three channel pans, so cabMic1Pan + channel holds for the microphones
// and the room but not for the DI.
constexpr int cabDiDelay = 245;
constexpr int cabMasterPan = 246;
constexpr int cabMic1Gain = 247;
constexpr int cabMic2Gain = 248;
constexpr int cabRoomGain = 249;
constexpr int cabDiGain = 250;
constexpr int cabMasterGain = 251;
constexpr int cabMic1Inverted = 252;
constexpr int cabMic2Inverted = 253;
constexpr int cabRoomInverted = 254;
constexpr int cabDiInverted = 255;

// Playing settings
constexpr int bendMode = 256;
constexpr int soundMode = 257;
constexpr int stringTuner = 258; // first of numStrings, lowest string first
constexpr int holdPedal = 262;
constexpr int playMode = 263;
constexpr int autoLegato = 264;
constexpr int bendRange = 265;
constexpr int polyBender = 266;
constexpr int modPitchRange = 267;
constexpr int modVolumeRange = 268;
constexpr int modTime = 269;
constexpr int autoMod = 270;
constexpr int cycleMode = 271;
constexpr int cyclePlus = 272;
constexpr int pedalNoise = 273;
constexpr int capoLogic = 274;
constexpr int startTime = 275;
constexpr int attackTime = 276;
constexpr int decayTime = 277;
constexpr int sustainLevel = 278;
constexpr int releaseTime = 279;
// Has a row in the parameter table like any other index, which keeps the numbering free of gaps.
// The table does not derive its automatable flag from this boundary: velocitySensitivity, at 288,
// has the flag set.
constexpr int numHostParams = 280; // holds nothing: the host sees no parameter from here on

// Players and engine
constexpr int riffPlay = 281;
constexpr int riffFollowsHost = 282;
constexpr int tabPlay = 283;
constexpr int tabFollowsHost = 284;
constexpr int tabTrack = 285;
constexpr int masterTune = 286;
constexpr int maxVoices = 287;
constexpr int velocitySensitivity = 288;
constexpr int offVelocity = 289;
constexpr int autoOffVelocity = 290;

// Cabinet solo and mute
constexpr int cabMic1Solo = 291;
constexpr int cabMic2Solo = 292;
constexpr int cabRoomSolo = 293;
constexpr int cabDiSolo = 294;
constexpr int cabMasterSolo = 295;
constexpr int cabMic1Mute = 296;
constexpr int cabMic2Mute = 297;
constexpr int cabRoomMute = 298;
constexpr int cabDiMute = 299;
constexpr int cabMasterMute = 300;

// Envelope of the automatic vibrato
constexpr int modStartTime = 301;
constexpr int modAttackTime = 302;
constexpr int modHoldTime = 303;
constexpr int modDecayTime = 304;
constexpr int modSustain = 305;
} // namespace Param

} // namespace zevrin
