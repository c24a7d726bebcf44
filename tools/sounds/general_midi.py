"""The names that note data uses for General MIDI's instruments and drums."""

# In program order, one family of eight a line.
INSTRUMENTS = """
    piano bright_piano electric_grand honky_tonk electric_piano fm_piano harpsichord clavinet
    celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer
    drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon
    nylon_guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar harmonics
    acoustic_bass finger_bass pick_bass fretless_bass slap_bass slap_bass_2 synth_bass synth_bass_2
    violin viola cello contrabass tremolo_strings pizzicato harp timpani
    strings slow_strings synth_strings synth_strings_2 choir voice_oohs synth_voice orchestra_hit
    trumpet trombone tuba muted_trumpet french_horn brass synth_brass synth_brass_2
    soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet
    piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina
    square_lead saw_lead calliope chiff charang voice_lead fifths_lead bass_lead
    new_age_pad warm_pad polysynth_pad choir_pad bowed_pad metallic_pad halo_pad sweep_pad
    ice_rain soundtrack crystal atmosphere brightness goblins echoes sci_fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle_bell agogo steel_drums woodblock taiko melodic_tom synth_drum reverse_cymbal
    fret_noise breath_noise seashore bird telephone helicopter applause gunshot
""".split()

FIRST_DRUM_KEY = 35
DRUMS = {name: key for key, name in enumerate("""
    soft_kick kick rim snare clap electric_snare tom_1 hat tom_2 pedal_hat tom_3 open_hat tom_4 tom_5 crash tom_6
    ride china ride_bell tambourine splash cowbell crash_2 vibraslap ride_2 high_bongo low_bongo muted_conga
    high_conga low_conga high_timbale low_timbale high_agogo low_agogo cabasa maracas short_whistle long_whistle
    short_guiro long_guiro claves high_block low_block muted_cuica cuica muted_triangle triangle shaker
    jingle_bell bell_tree castanets muted_surdo surdo
""".split(), FIRST_DRUM_KEY)}
